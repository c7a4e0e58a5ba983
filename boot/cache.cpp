/*
 * Writes back and drops cache lines over an address range, one at a time.
 */
#include "boot/cache.h"

#include "boot/mips.h"
#include "wrapper/layout.h"

static uint32_t line_of(uint32_t address) {
    return address & ~uint32_t{CACHE_LINE_SIZE - 1};
}

template <int operation> static void cache(uint32_t line) {
    asm volatile("cache %0, 0(%1)" : : "i"(operation), "r"(line) : "memory");
}

void cache_writeback_range(uint32_t address, uint32_t size) {
    if (size == 0)
        return;

    const uint32_t last = line_of(address + size - 1);
    // Ending on equality with last, not on an address past it, also works for the topmost line.
    for (uint32_t line = line_of(address);; line += CACHE_LINE_SIZE) {
        cache<HIT_WRITEBACK_INVALIDATE_D>(line);
        cache<HIT_INVALIDATE_I>(line);
        if (line == last)
            break;
    }
}
