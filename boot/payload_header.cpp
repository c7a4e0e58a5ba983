/*
 * Takes the payload's header apart byte by byte. Every read goes through payload_next_byte, so the
 * cursor and the count move together.
 */
#include "boot/payload_header.h"

#include "boot/data_area.h"
#include "wrapper/payload_format.h"

static uint8_t payload_next_byte() {
    --payload_remaining;
    return *payload_cursor++;
}

static uint32_t payload_next_word() {
    uint32_t word = 0;
    // The lowest byte comes first: 00 10 00 00 gives 0x1000.
    for (uint32_t shift = 0; shift < 32; shift += 8)
        word |= uint32_t{payload_next_byte()} << shift;
    return word;
}

uint8_t read_payload_header() {
    uint8_t header[payload_size_offset]; // the properties byte and the dictionary size
    for (uint8_t& byte : header)
        byte = payload_next_byte();
    kernel_size = payload_next_word();
    payload_next_word(); // the size's high half
    return header[0];
}

// Undoes (pb * 5 + lp) * 9 + lc: 93 gives pb 2, lp 0 and lc 3.
void split_properties(uint8_t properties) {
    decoder_properties.pb = properties / (lc_values * lp_values);
    const uint32_t rest = properties % (lc_values * lp_values);
    decoder_properties.lp = rest / lc_values;
    decoder_properties.lc = rest % lc_values;
}

uint32_t kernel_region_size() {
    return kernel_size == size_not_stated ? REGION_LIMIT : kernel_size;
}
