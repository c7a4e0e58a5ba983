/*
 * Derives the payload's length from the two symbols around it.
 */
#include "boot/open_payload.h"

#include "boot/data_area.h"
#include "wrapper/symbols.h"

void open_payload() {
    payload_cursor = payload_start;
    payload_remaining = static_cast<uint32_t>(payload_end - payload_start);
}
