// Reading the payload's header, which wrapper/payload_format.h describes.
#pragma once

#include <stdint.h>

// Takes the header's 13 bytes from the open payload, stores kernel_size and returns the properties
// byte. It tests nothing: the caller sees to it that 13 bytes remain, and judges both values.
[[nodiscard]] uint8_t read_payload_header();

// Stores the lc, lp and pb of a valid properties byte in decoder_properties.
void split_properties(uint8_t properties);

// How far the kernel may reach: kernel_size, or all the room there is if the size is not stated.
[[nodiscard]] uint32_t kernel_region_size();
