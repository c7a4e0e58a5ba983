#pragma once

#include <stdarg.h>

// Writes `format` to the console, with each conversion replaced by its field:
//
//     % [l] [-] [0] [width] [.precision] character
//
//   b       binary             d D     signed decimal
//   o O     octal              u U     unsigned decimal
//   x X     hexadecimal        c s     a character, a NUL-terminated text
//
// Each of these takes one 32-bit argument. Any other character, % included, takes none and is
// written as itself. "-" justifies to the left and "0" pads a number with zeros; "l" and the
// precision have no effect. A width never cuts a field; it wraps as a signed 32-bit number.
//
// A field or a run of literal text longer than 256 bytes is fatal: none of it is written,
// "fatal error in lp_Print!" follows the output so far, and the processor halts.
void lp_Print(const char* format, va_list arguments);
