// The header of the kernel payload, as both the build and the loader judge it.
//
//   offset  bytes
//        0      1  properties: (pb * 5 + lp) * 9 + lc
//        1      4  dictionary size; ignored, since the kernel is its own dictionary
//        5      4  kernel size, little-endian
//        9      4  the size's high half; ignored
//       13         range-coded data, up to the payload's end
#pragma once

#include "wrapper/layout.h"

#include <stdint.h>

inline constexpr uint32_t payload_size_offset = 5;
inline constexpr uint32_t payload_header_size = 13;

inline constexpr uint32_t lc_values = 9;
inline constexpr uint32_t lp_values = 5;
inline constexpr uint32_t pb_values = 5;
inline constexpr uint32_t properties_values = lc_values * lp_values * pb_values;

// The size written by an encoder that doesn't know it. Such a stream ends in an end marker.
inline constexpr uint32_t size_not_stated = 0xffffffff;

[[nodiscard]] constexpr bool properties_valid(uint8_t properties) {
    return properties < properties_values;
}

// A larger kernel would overwrite the running loader.
[[nodiscard]] constexpr bool size_valid(uint32_t size) {
    return size <= REGION_LIMIT || size == size_not_stated;
}
