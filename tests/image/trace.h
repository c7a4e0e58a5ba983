// Watches the instructions that the emulator would let pass without a trace: it has no caches,
// no hazards, and no difference between cached and uncached addresses.
#pragma once

#include "board/board.h"

using Story = std::vector<std::string>;

class Trace {
public:
    struct Access {
        bool is_store;
        uint32_t address, length;
    };

    explicit Trace(Board& board);

    // Coprocessor 0 accesses, barriers, bal, cache operations and console output, in order, a line
    // each. Rising runs are joined: "cache D+I 80001000..80001040" is two lines, each given the
    // data cache's operation and then the instruction cache's.
    [[nodiscard]] Story story() const { return tell(false); }

    // The same, with the stores to RAM.
    [[nodiscard]] Story story_with_stores() const { return tell(true); }

    // Every load and store.
    [[nodiscard]] const std::vector<Access>& accesses() const { return accesses_; }

    void clear();

private:
    struct Event {
        std::string what;
        uint32_t from = 0, to = 0; // the addresses it covers, if any
    };

    void record(const Board& board, uint32_t instruction);
    void record_cache(uint32_t operation, uint32_t address);
    [[nodiscard]] Story tell(bool with_stores) const;

    std::vector<Event> events_;
    std::vector<Access> accesses_;
};

// "80001000..80001040"
std::string range(uint32_t from, uint32_t to);
