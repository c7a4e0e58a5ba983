// The addresses that wrapper/loader.ld gives to C++.
#pragma once

#include <stdint.h>

extern "C" {
extern const uint8_t payload_start[];
extern const uint8_t payload_end[]; // one past the payload's last byte
extern uint32_t probability_area[];
extern uint8_t kernel_region[]; // at LOAD_ADDRESS
}
