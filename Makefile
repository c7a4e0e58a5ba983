define help
make                build $(O)/boot.elf, carrying the demo kernel
make KERNEL=file    carry a raw kernel image, which the build compresses
make PAYLOAD=file   carry a ready LZMA stream, unchanged
make run            boot the image on the emulated board; takes KERNEL= or PAYLOAD= too
make test           build and run the tests
make lint           check the sources with clang-format and clang-tidy
make format         lay the sources out with clang-format
make setup          install the missing Debian packages of packages.txt
make clean          remove what was built

O=dir               build in dir; dir/obj/quorvel is the build's own
V=1                 show the commands
CROSS_COMPILE=...   the cross tools' prefix, now $(CROSS_COMPILE)
endef

O ?= build

# O goes unquoted into rules and commands, so neither make nor the shell may find a meaning in it.
# Make drops a leading ./, which therefore shields no first character.
special := * ? [ ] { } ( ) < > | & ; : = % \# $$ \ ' " `
special_first := ~ - + @
O_faults := $(if $(value O),,empty) $(word 2,x$(value O)x) \
    $(foreach c,$(special),$(findstring $(c),$(value O))) \
    $(filter $(special_first:=%),$(firstword $(filter-out .,$(subst /, ,$(value O)))))
ifneq ($(strip $(O_faults)),)
$(error O must name one folder, without spaces or any of $(special), and not begin with any of \
    $(special_first))
endif

# O may hold the user's files too, even under obj. All but the results go into a folder of our own.
obj := $(O)/obj/quorvel
results := $(addprefix $(O)/,boot.elf loader.bin loader.elf loader.map)

MAKEFLAGS += --no-builtin-rules --no-print-directory
.PHONY: all run test lint format setup clean help FORCE

ifneq ($(and $(filter setup clean,$(MAKECMDGOALS)),$(word 2,$(MAKECMDGOALS))),)

# setup and clean change what the other goals would find, so with either of them each goal gets a
# make of its own, one after the other, and setup first.
.PHONY: $(MAKECMDGOALS) in-turn
$(sort $(MAKECMDGOALS)): in-turn
	@:
in-turn:
	@for goal in $(filter setup,$(MAKECMDGOALS)) $(filter-out setup,$(MAKECMDGOALS)); do \
	    $(MAKE) $$goal || exit; \
	done

else

all: $(O)/boot.elf

boot_sources := $(addprefix boot/,startup.S main.cpp open_payload.cpp payload_header.cpp \
    decode.cpp cache.cpp enter_kernel.S libc/memcpy.cpp)
console_sources := $(addprefix console/,printf.cpp formatter.cpp format_number.cpp write.cpp \
    uart.cpp uart_registers.cpp halt.S)

include scripts/toolchain.mk
include demo/demo.mk
include wrapper/image.mk
include board/board.mk
include tests/tests.mk
include scripts/lint.mk

run: $(O)/boot.elf $(run_board)
	$(Q)$(run_board) $<

setup:
	$(Q)scripts/install-packages packages.txt

clean:
	$(Q)rm -rf $(obj) $(results) $(results:=.tmp)
	$(Q)rmdir $(O)/obj $(O) 2>/dev/null || true

help:
	@: $(info $(help))

endif
