#pragma once

#include <stdint.h>

// Sends `length` bytes from `text`, with a CR after every LF. The first argument is ignored.
//
// Nothing is sent for a length of 0 or less, nor for a run that is a single NUL, with which the
// formatter ends its output. In a longer run, NUL is a byte like any other.
void console_write(uint32_t ignored, const char* text, int32_t length);
