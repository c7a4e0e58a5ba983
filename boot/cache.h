#pragma once

#include <stdint.h>

// Makes the `size` bytes at `address` fit to be run: each line that holds one of them is written
// back from the primary data cache, then dropped from both primary caches. A size of 0 touches
// no line. No barrier follows.
void cache_writeback_range(uint32_t address, uint32_t size);
