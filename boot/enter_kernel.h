#pragma once

#include <stdint.h>

// What the boot firmware passed. The words mean nothing to the loader.
struct BootArguments {
    uint32_t a0, a1, a2, a3;
};

// Jumps to `entry` with `arguments` back in their registers, and sp back where startup set it.
extern "C" [[noreturn]] void enter_kernel(uint32_t entry, const BootArguments& arguments);
