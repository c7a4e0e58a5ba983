#pragma once

#include <cstdint>
#include <ostream>

// The transmitter of a 16550. Time is counted in executed instructions.
class Uart {
public:
    // Physical addresses, not taken from console/, so that a wrong address there shows.
    static constexpr uint32_t thr_address = 0x1e000c00;
    static constexpr uint32_t lsr_address = 0x1e000c14;

    explicit Uart(std::ostream& line) : line_(line) {}

    // THRE comes up well before TEMT, while the byte is still being shifted out.
    [[nodiscard]] uint32_t read_lsr(uint64_t now) const {
        return (now - last_store_ >= byte_time / 10 ? thre : 0) | (empty(now) ? temt : 0);
    }

    void write_thr(uint64_t now, uint32_t value) {
        if (!empty(now))
            ++stores_while_busy_;
        last_store_ = now;
        line_.put(static_cast<char>(value)).flush();
    }

    [[nodiscard]] bool empty(uint64_t now) const { return now - last_store_ >= byte_time; }
    [[nodiscard]] unsigned stores_while_busy() const { return stores_while_busy_; }

private:
    static constexpr uint64_t byte_time = 500;
    static constexpr uint32_t thre = 0x20;
    static constexpr uint32_t temt = 0x40;

    std::ostream& line_;
    uint64_t last_store_ = 0; // the boot firmware sent its last byte just now
    unsigned stores_while_busy_ = 0;
};
