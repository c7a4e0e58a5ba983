// The emulated board, in place of the SoC and its boot firmware: Unicorn's 24Kc processor, RAM
// and the UART. It has no caches, no interrupts and no other device.
#pragma once

#include "board/boot_image.h"
#include "board/uart.h"
#include "wrapper/layout.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

struct uc_struct;

using Arguments = std::array<uint32_t, 4>; // a0 to a3

// The state in which the boot firmware enters the image.
struct Firmware {
    Arguments arguments = {0x00000002, 0x83f00000, 0x83f00100, 0x04000000};
    uint32_t status = 0x0040ff01; // BEV, with every interrupt enabled
};

enum class Stop {
    arrived,      // at the address asked for, before its first instruction
    halted,       // in a branch to itself, or in a wait
    fault,        // an exception, or an access to hardware that the board lacks
    out_of_budget // none of these within the instructions allowed
};

class Board {
public:
    static constexpr uint32_t ram_start = 0x80000000; // in KSEG0, as is every address here
    static constexpr uint32_t ram_size = 64 << 20;

    // Loads `image` and stands at its entry. The UART's bytes go to `console` as they come.
    // Throws std::runtime_error if the segment doesn't lie in RAM.
    Board(const BootImage& image, std::ostream& console, const Firmware& firmware = {});

    // Runs the loader until it jumps to `address`, with a budget that any real boot keeps.
    Stop run_loader(uint32_t address = LOAD_ADDRESS);

    // Runs on after the hand-off, for a moment.
    Stop run_kernel();

    // Has `watcher` called before each instruction, which is slow. Set it before the first run.
    void watch(std::function<void(uint32_t pc)> watcher);

    [[nodiscard]] uint32_t pc() const { return block_; } // exact to the basic block
    [[nodiscard]] uint32_t reg(unsigned number) const;
    [[nodiscard]] Arguments arguments() const;
    [[nodiscard]] uint32_t status() const;
    [[nodiscard]] uint64_t instructions() const { return instructions_; }
    [[nodiscard]] const Uart& uart() const { return uart_; }
    [[nodiscard]] const std::string& fault() const { return fault_; } // after Stop::fault

    // These throw std::out_of_range for bytes outside RAM.
    [[nodiscard]] std::span<const uint8_t> memory(uint32_t address, size_t length) const;
    [[nodiscard]] uint32_t word(uint32_t address) const;

private:
    void connect_devices();
    Stop run(std::optional<uint32_t> destination, uint64_t budget);
    void enter_block(uint32_t address, uint32_t length);
    uint32_t read_device(uint32_t address, unsigned size);
    void write_device(uint32_t address, unsigned size, uint32_t value);
    void stop(Stop reason);
    void stop_at_fault(const std::string& what);

    std::vector<uint32_t> ram_;
    Uart uart_;
    // Holds `this` for its callbacks. Being const, it also keeps the board from being moved.
    const std::unique_ptr<uc_struct, void (*)(uc_struct*)> cpu_;
    std::function<void(uint32_t)> watcher_;
    uint64_t loader_budget_;

    uint32_t block_;
    uint64_t instructions_ = 0;
    uint64_t run_start_ = 0;
    uint64_t run_budget_ = 0;
    std::optional<uint32_t> destination_;
    std::optional<Stop> stop_;
    std::string fault_;
};

// Eight hexadecimal digits.
std::string hex(uint32_t value);
