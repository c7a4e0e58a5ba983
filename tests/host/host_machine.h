// What the loader's portable sources stand on when they run on the build machine: memory, the
// UART's registers, the halt and the hand-off.
#pragma once

#include "wrapper/files.h"

#include <string>

// Each access to the UART, in order: '-' for a read of LSR that shows it busy, '+' for one that
// shows it empty, and each byte stored. It is busy for two reads at first and after each byte.
extern std::string uart_accesses;

// The bytes stored alone.
extern std::string uart_output;

void reset_uart();

struct HostBoot {
    std::string console;
    bool entered_kernel;
    std::string region; // the kernel region's first 4 KiB at most, with '?' where nothing was put
};

// Runs boot_main on `payload`. AddressSanitizer ends the program at any access outside the
// payload, or outside the kernel region and the probabilities that its header entitles it to.
HostBoot boot_on_host(const Bytes& payload);
