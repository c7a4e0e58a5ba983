# The demo kernel, as a raw image.

demo_kernel := $(mips)/demo/kernel.bin

$(mips)/demo/kernel.elf: $(mips)/demo/kernel.ld $(call objects,$(mips),demo/kernel.cpp $(console_sources))
	$(call step,LD) $(MIPS_LD) $(MIPS_LDFLAGS) -T $^ -o $(output)
