// The data area: eight words, and all the static data that the loader has.
// wrapper/loader.ld lays them out in this order, and startup zeroes them.
#pragma once

#include <stdint.h>

struct DecoderProperties {
    uint32_t lc;             // literal context bits, 0 to 8
    uint32_t lp;             // literal position bits, 0 to 4
    uint32_t pb;             // position bits, 0 to 4
    uint32_t* probabilities; // a record of where they lie; nothing reads it back
};

inline uint32_t payload_remaining;    // bytes from the cursor to the payload's end
inline const uint8_t* payload_cursor; // the next unread byte of the payload
inline DecoderProperties decoder_properties;
inline uint32_t kernel_size; // as the header declares it, whatever the decoding yields
inline uint32_t kernel_load_address;
