# The emulated board: a library for the tests, and a command over it.

board_objects := $(call objects,$(host),board/board.cpp board/boot_image.cpp wrapper/files.cpp)
run_board := $(host)/run-board

$(run_board): $(call objects,$(host),board/main.cpp) $(board_objects)
	$(call step,HOSTLD) $(HOSTCXX) $^ -lunicorn -o $(output)

$(call objects,$(host),board/board.cpp): | require-emulator

.PHONY: require-emulator
require-emulator: require-host-compiler
	@scripts/require unicorn/unicorn.h
