#pragma once

#include <stdint.h>

// Boots the carried kernel, passing on the boot firmware's four arguments. startup jumps here,
// with the image at the link address, the data area zeroed and the stack set up.
//
// A bad payload ends in a message and the halt. Nothing is undone: the kernel region keeps what
// was decoded so far.
extern "C" [[noreturn]] void boot_main(uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3);
