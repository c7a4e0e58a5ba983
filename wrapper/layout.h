// The fixed addresses and sizes. They are macros so that C++, assembly and the linker scripts can
// all read them; wrapper/loader.ld draws the memory map that follows from them.
#pragma once

// Where the boot firmware puts the image, and where the kernel is decoded and entered.
#define LOAD_ADDRESS 0x80001000

// Where the loader runs once it has moved out of the kernel's way.
#define LINK_ADDRESS 0x82000000

// The room between the two. The kernel must fit there, and before it the image block as loaded.
#define REGION_LIMIT (LINK_ADDRESS - LOAD_ADDRESS)

#define CACHE_LINE_SIZE 32
#define RESERVE_SIZE 0x80000
#define DATA_AREA_SIZE 32
#define STACK_SIZE 0x2000

// What the o32 calling convention has every caller leave above sp, for the callee's a0 to a3.
#define ARGUMENT_SLOTS_SIZE 16
