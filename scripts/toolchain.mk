# How a source becomes an object: under $(mips) for the board, under $(host) for this machine.

mips := $(obj)/mips
host := $(obj)/host

CROSS_COMPILE ?= mipsel-linux-gnu-
MIPS_CXX := $(CROSS_COMPILE)g++
MIPS_LD := $(CROSS_COMPILE)ld
MIPS_OBJCOPY := $(CROSS_COMPILE)objcopy
HOSTCXX ?= g++
export CROSS_COMPILE HOSTCXX

LZMA_SDK := /usr/include/lzma
LZMA_FLAGS := -isystem $(LZMA_SDK) -D_LZMA_PROB32

WARNINGS := -Wall -Wextra -Wshadow -Werror

# For the bare processor: no FPU, no global pointer and no C library. Nor may the compiler add
# tables of its own, since the layout has a place for the messages only.
MIPS_FLAGS := -EL -march=mips32r2 -mabi=32 -msoft-float -mno-abicalls -fno-pic -G0 \
    -ffreestanding -fno-stack-protector -fno-asynchronous-unwind-tables -fno-jump-tables \
    -ffunction-sections -fdata-sections -I. -isystem boot/libc $(LZMA_FLAGS) \
    -g -ffile-prefix-map="$$PWD"=.
MIPS_INCLUDES := -nostdinc -iwithprefix include
MIPS_CXXFLAGS := -std=c++20 -Os -fno-exceptions -fno-rtti $(WARNINGS) -Wconversion
MIPS_LDFLAGS := -EL --gc-sections --fatal-warnings

# The SDK's decoder is nearly the whole boot, so it alone is compiled for speed. Beside each flag
# is what leaving it out costs, in instructions per byte of kernel (scripts/benchmark) or in size.
DECODER_FLAGS := -O2
DECODER_FLAGS += -fno-schedule-insns # 6 per byte: early scheduling runs out of registers
DECODER_FLAGS += -mtune=1004kc       # 0.4 per byte: the MT7621's core; more delay slots get filled
DECODER_FLAGS += -frename-registers  # 0.2 per byte and 80 bytes: tighter code after register allocation
DECODER_FLAGS += -fno-tree-ch        # 80 bytes: copies of loop tests that gain nothing here

HOST_CXXFLAGS := -std=c++20 -O2 -g -I. $(WARNINGS)

# $(call objects,FOLDER,SOURCES)
objects = $(patsubst %,$(1)/%.o,$(basename $(2)))

# $(call say,WHAT,FILE) goes before a command, and prints a line in its place unless V=1.
# $(call step,WHAT) does so for a command that makes $@.
ifneq ($(V),1)
Q := @
say = @printf '  %-8s%s\n' $(1) $(2) &&
endif
step = $(call say,$(1),$@) mkdir -p $(@D) &&

# A build may be killed at any moment, and make would take a half-written file for a finished one.
# So every target is written as a draft, NAME.tmp, and renamed once it is whole. A command ends in
# $(output) where it would name $@; imagetool does the same by itself. A compiler's ends in
# $(output_and_deps), which renames the list of headers first, so that no object is without one.
finish = mv -f $(1).tmp $(1)
output = $@.tmp && $(call finish,$@)
output_and_deps = $@.tmp -MMD -MP -MT $@ -MF $@.d.tmp && $(call finish,$@.d) && $(call finish,$@)

# $(call record,VARIABLES,COMMANDS) keeps the variables' values and the commands' output in $@,
# which it touches only when they change. What depends on $@ is thus rebuilt exactly then.
# The folders and the makefiles are always part of the record.
record = @mkdir -p $(@D) && { \
    printf '%s\n' $(foreach name,CURDIR O $(1),'$(name) $(subst ','\'',$($(name)))'); \
    cksum Makefile */*.mk; $(2); } >$@.tmp && \
    if cmp -s $@.tmp $@; then rm $@.tmp; else $(call finish,$@); fi

$(mips)/settings: FORCE | require-cross-tools
	$(call record,$(sort $(filter MIPS_%,$(.VARIABLES))) DECODER_FLAGS,\
	    $(MIPS_CXX) --version; $(MIPS_LD) --version; cksum $(LZMA_SDK)/*.[ch])

$(host)/settings: FORCE | require-host-compiler
	$(call record,HOSTCXX HOST_CXXFLAGS SANITIZE,$(HOSTCXX) --version)

mips_compile = $(MIPS_CXX) $(MIPS_INCLUDES) $(MIPS_FLAGS) -c
host_compile = $(HOSTCXX) $(HOST_CXXFLAGS) -c

$(mips)/%.o: %.cpp $(mips)/settings
	$(call step,CXX) $(mips_compile) $(MIPS_CXXFLAGS) $< -o $(output_and_deps)

$(mips)/%.o: %.S $(mips)/settings
	$(call step,AS) $(mips_compile) -Wa,--fatal-warnings $< -o $(output_and_deps)

$(mips)/LzmaDec.o: boot/libc/string.h $(mips)/settings
	$(call step,CC) $(mips_compile) $(DECODER_FLAGS) -x c $(LZMA_SDK)/LzmaDec.c -o $(output_and_deps)

$(mips)/%.ld: %.ld wrapper/layout.h $(mips)/settings
	$(call step,CPP) $(MIPS_CXX) -E -P -undef -nostdinc -I. -x c $< -o $(output)

$(O)/%.bin: $(O)/%.elf
	$(call step,OBJCOPY) $(MIPS_OBJCOPY) -O binary $< $(output)

$(host)/%.o: %.cpp $(host)/settings
	$(call step,HOSTCXX) $(host_compile) $< -o $(output_and_deps)

-include $(wildcard $(obj)/*/*/*.d $(obj)/*/*/*/*.d)

.PHONY: require-cross-tools require-host-compiler
require-cross-tools: require-host-compiler
	@scripts/require $(MIPS_CXX) $(MIPS_LD) $(MIPS_OBJCOPY) $(LZMA_SDK)/LzmaDec.h
require-host-compiler:
	@scripts/require $(firstword $(HOSTCXX))
