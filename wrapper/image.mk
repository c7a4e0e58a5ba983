# From the sources and a kernel to the boot image:
#
#   KERNEL -> kernel.bin -> kernel.lzma -+
#                               PAYLOAD -+-> payload.lzma -> loader.elf -> loader.bin -> boot.elf

loader_objects := $(call objects,$(mips),$(boot_sources) $(console_sources)) $(mips)/LzmaDec.o

input := $(obj)/input
imagetool := $(host)/imagetool

# The loader needs no window, so the dictionary may as well span the largest kernel: 2^25 bytes.
COMPRESS_FLAGS := -lc1 -lp2 -pb2 -d25

# The tests set this to "no", to link the payloads that the loader must refuse by itself.
CHECK_PAYLOAD := yes

# The two names reach the shell through the environment, so that no character in them is special.
override KERNEL := $(value KERNEL)
override PAYLOAD := $(value PAYLOAD)
export KERNEL PAYLOAD
ifneq ($(and $(KERNEL),$(PAYLOAD)),)
$(error both KERNEL=$(KERNEL) and PAYLOAD=$(PAYLOAD) are given; an image carries only one)
endif
kernel_file := "$${KERNEL:-$(demo_kernel)}"
payload_file := "$${PAYLOAD:-$(input)/kernel.lzma}"
payload_name := "$${PAYLOAD:-$${KERNEL:-$(demo_kernel)}}"

$(imagetool): $(call objects,$(host),$(wildcard wrapper/*.cpp))
	$(call step,HOSTLD) $(HOSTCXX) $^ -o $(output)

$(input):
	@mkdir -p $@

$(input)/kernel.bin: $(if $(KERNEL),,$(demo_kernel)) $(imagetool) FORCE | $(input)
	$(Q)$(imagetool) kernel $(kernel_file) $@

$(input)/settings: FORCE
	@scripts/require lzma_alone
	$(call record,COMPRESS_FLAGS,cksum $$(command -v lzma_alone))

$(input)/kernel.lzma: $(input)/kernel.bin $(input)/settings
	$(call step,LZMA) said=$$(2>&1 lzma_alone e $(COMPRESS_FLAGS) $< $(output)) || \
	    { echo "$$said" >&2; exit 1; }

$(input)/payload.lzma: $(if $(PAYLOAD),,$(input)/kernel.lzma) $(mips)/bare.bin $(imagetool) FORCE | $(input)
ifeq ($(CHECK_PAYLOAD),no)
	$(Q)$(imagetool) unchecked $(payload_file) $@
else
	$(Q)$(imagetool) payload $(payload_file) $@ $(payload_name) $(mips)/bare.bin
endif

$(input)/payload.o: wrapper/payload.S $(input)/payload.lzma $(mips)/settings
	$(call step,AS) $(mips_compile) -g0 -DPAYLOAD_FILE='"$(input)/payload.lzma"' $< -o $(output)

link_loader = $(MIPS_LD) $(MIPS_LDFLAGS) --orphan-handling=error -Map=$(@:.elf=.map) \
    -T $^ -o $(output)

# The loader without a payload. Its length tells how much room is left for one, so that too large
# a payload is refused before any result of the last build is replaced.
$(mips)/bare.elf: $(mips)/wrapper/loader.ld $(loader_objects)
	$(call step,LD) $(link_loader)

$(O)/loader.elf: $(mips)/wrapper/loader.ld $(loader_objects) $(input)/payload.o
	$(call step,LD) $(link_loader)

$(O)/boot.elf: $(O)/loader.bin $(imagetool)
	$(call step,WRAP) $(imagetool) wrap $< $@
