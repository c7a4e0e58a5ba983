#include "tests/host/host_machine.h"

#include "boot/cache.h"
#include "boot/data_area.h"
#include "boot/enter_kernel.h"
#include "boot/main.h"
#include "boot/open_payload.h"
#include "console/halt.h"
#include "console/uart_registers.h"
#include "wrapper/symbols.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

namespace {

constexpr size_t largest_kernel = 0x01fff000;
constexpr size_t most_probabilities = 3'147'574;
constexpr size_t region_shown = 4096;
constexpr int busy_reads = 2;

struct Halt {};
struct HandOff {};

int busy_reads_left;
Bytes linked_payload;

// Opens the first `length` bytes of `area`, of which `opened` are open now, and no others.
void open_only(void* area, size_t& opened, size_t length) {
    ASAN_POISON_MEMORY_REGION(area, opened);
    ASAN_UNPOISON_MEMORY_REGION(area, length);
    opened = length;
}

// Reads the header apart from the loader. Returns the length of the kernel region.
size_t open_memory_for(Bytes header) {
    static size_t region_opened = largest_kernel;
    static size_t probabilities_opened = 4 * most_probabilities;

    header.resize(13);
    uint32_t size = 0;
    std::memcpy(&size, &header[5], sizeof size);
    const size_t region = size == 0xffffffff ? largest_kernel : size;
    const size_t probabilities = 1846 + (768 << (header[0] % 9 + header[0] / 9 % 5));

    open_only(kernel_region, region_opened, region <= largest_kernel ? region : 0);
    open_only(probability_area, probabilities_opened, 4 * probabilities);
    return region_opened;
}

} // namespace

uint8_t kernel_region[largest_kernel];
uint32_t probability_area[most_probabilities];
std::string uart_accesses;
std::string uart_output;

void reset_uart() {
    uart_accesses.clear();
    uart_output.clear();
    busy_reads_left = busy_reads;
}

// Only bit 0x40 may matter, so all the others say the opposite.
uint32_t uart_read_lsr() {
    const bool busy = busy_reads_left-- > 0;
    uart_accesses += busy ? '-' : '+';
    return busy ? ~0x40U : 0x40U;
}

void uart_write_thr(uint32_t value) {
    uart_accesses += static_cast<char>(value);
    uart_output += static_cast<char>(value);
    busy_reads_left = busy_reads;
}

void open_payload() {
    payload_cursor = linked_payload.data();
    payload_remaining = linked_payload.size();
}

void cache_writeback_range(uint32_t /*address*/, uint32_t /*size*/) {}

void hang_forever() {
    throw Halt();
}

void enter_kernel(uint32_t /*entry*/, const BootArguments& /*arguments*/) {
    throw HandOff();
}

HostBoot boot_on_host(const Bytes& payload) {
    linked_payload = Bytes(payload); // a new block, with no spare room behind it
    const size_t shown = std::min(open_memory_for(payload), region_shown);
    std::memset(kernel_region, '?', shown);
    reset_uart();

    bool entered_kernel = false;
    try {
        boot_main(0, 0, 0, 0);
    } catch (const HandOff&) {
        entered_kernel = true;
    } catch (const Halt&) {
    }

    EXPECT_EQ(linked_payload, payload) << "the loader wrote to its payload";
    return {uart_output, entered_kernel, std::string(kernel_region, kernel_region + shown)};
}
