/*
 * Drives the boot in one fixed order: open the payload, judge its header, decode, flush the
 * caches, jump. The steps share the words of the data area, so each must follow the one that fills
 * them. A bad payload ends in one of the two fail functions.
 */
#include "boot/main.h"

#include "boot/cache.h"
#include "boot/data_area.h"
#include "boot/decode.h"
#include "boot/enter_kernel.h"
#include "boot/messages.h"
#include "boot/open_payload.h"
#include "boot/payload_header.h"
#include "console/halt.h"
#include "console/printf.h"
#include "wrapper/payload_format.h"

[[noreturn]] static void fail_bad_properties() {
    console_printf(msg_bad_properties);
    console_printf(msg_system_halted);
    hang_forever();
}

[[noreturn]] static void fail_data_error() {
    // Completes the line that msg_decompressing left open.
    console_printf(msg_failed);
    console_printf(msg_data_error);
    console_printf(msg_system_halted);
    hang_forever();
}

void boot_main(uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3) {
    const BootArguments arguments = {a0, a1, a2, a3};

    console_printf(msg_banner);
    console_printf(msg_notice);

    kernel_load_address = LOAD_ADDRESS;
    open_payload();
    // read_payload_header doesn't test the count, and payload_remaining would wrap below 0.
    if (payload_remaining < payload_header_size)
        fail_bad_properties();
    const uint8_t properties = read_payload_header();
    if (!properties_valid(properties) || !size_valid(kernel_size))
        fail_bad_properties();
    split_properties(properties);

    console_printf(msg_decompressing);
    init_probabilities();
    if (decode_kernel() == DecodeResult::data_error)
        fail_data_error();
    console_printf(msg_done);

    const uint32_t entry = kernel_load_address;
    // The decoded code may still sit in the data cache, where instruction fetches don't see it.
    cache_writeback_range(entry, kernel_region_size());
    console_printf(msg_starting_kernel, entry);
    enter_kernel(entry, arguments);
}
