// The kernel that the image carries by default. It runs on the stack that the loader leaves, and
// prints through its own copy of the console.
#include "console/halt.h"
#include "console/printf.h"

#include <stdint.h>

extern "C" [[noreturn]] void kernel_entry(uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3) {
    console_printf("Demo kernel: a0=%08x a1=%08x a2=%08x a3=%08x\n", a0, a1, a2, a3);
    hang_forever();
}
