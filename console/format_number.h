#pragma once

#include <stdint.h>

// Builds the field for `value` from the first byte of `buf` and returns its length: the larger of
// `width` and the length of the digits with their sign. No terminator is written.
//
//   base      2 to 16
//   negative  put "-" before the digits; `value` is the magnitude
//   left      justify to the left, with spaces, whatever `pad` is
//   pad       what fills a right-justified field: '0' goes after the sign, any other before it
//   upper     write the digits above 9 as capitals
//
// A flag is set when it is not 0. Neither `base` nor the room in `buf` is tested.
[[nodiscard]] int32_t format_number(char* buf, uint32_t value, uint32_t base, uint32_t negative,
                                    int32_t width, uint32_t left, char pad, uint32_t upper);
