/*
 * Turns the MIPS instructions that a board runs into a readable story. The board calls back with
 * an instruction's address, and the word there is decoded together with the registers it uses,
 * then kept as an event, an access or both. Events are stored singly and joined into lines only
 * when a story is asked for, so one run can be told with or without its stores.
 */
#include "tests/image/trace.h"

#include <map>

namespace {

constexpr uint32_t thr = 0xbe000c00;
const std::string print = "print ";

std::string cp0_name(uint32_t instruction) {
    static const std::map<uint32_t, std::string> names = {
        {9, "Count"},  {11, "Compare"}, {12, "Status"},
        {13, "Cause"}, {18, "WatchLo"}, {19, "WatchHi"},
    };
    // The register number is in bits 11 to 15 and the select in the low three bits. A register
    // without a name here, or a select other than 0, is shown as the whole instruction in hex.
    const auto name = names.find((instruction >> 11) & 31);
    const uint32_t select = instruction & 7;
    return name != names.end() && select == 0 ? name->second : hex(instruction);
}

} // namespace

std::string range(uint32_t from, uint32_t to) {
    return hex(from) + ".." + hex(to);
}

Trace::Trace(Board& board) {
    // The callback holds this object's address and a reference to the board, so the trace must
    // stay in place for as long as the board runs.
    board.watch([this, &board](uint32_t pc) { record(board, board.word(pc)); });
}

void Trace::clear() {
    events_.clear();
    accesses_.clear();
}

void Trace::record(const Board& board, uint32_t instruction) {
    const uint32_t opcode = instruction >> 26;
    const uint32_t rs = (instruction >> 21) & 31;
    const uint32_t rt = (instruction >> 16) & 31;
    // The cast keeps the low 16 bits and extends their sign: offset 0xfffc on base 0x82000010
    // gives 0x8200000c.
    const uint32_t address = board.reg(rs) + static_cast<int16_t>(instruction);

    if (instruction == 0x000000c0) {
        events_.push_back({"ehb"});
    } else if (instruction == 0x0000000f) {
        events_.push_back({"sync"});
    } else if (instruction >> 16 == 0x0411) {
        // Only the upper half is compared, because the lower half of a bal is its branch distance.
        events_.push_back({"bal"});
    } else if (opcode == 0x10 && rs == 4) {
        events_.push_back({cp0_name(instruction) + " = " + hex(board.reg(rt))});
    } else if (opcode == 0x10) {
        events_.push_back({"read " + cp0_name(instruction)});
    } else if (opcode == 0x2f) {
        record_cache(rt, address);
    } else if (opcode >= 0x20 && opcode < 0x2f) {
        // The low two opcode bits give the size: 0x28 stores 1 byte, 0x29 stores 2 and 0x2b stores
        // 4. Stores start at 0x28, loads at 0x20.
        const Access access = {opcode >= 0x28, address, (opcode & 3) + 1};
        accesses_.push_back(access);
        if (access.is_store && address == thr)
            events_.push_back({print + static_cast<char>(board.reg(rt))});
        else if (access.is_store)
            events_.push_back({"store", address, address + access.length});
    }
}

// An instruction cache operation is folded into the event before it only if that one starts at the
// same address. Otherwise it gets a line of its own with its number, so a pair that is incomplete
// or out of order shows in the story.
void Trace::record_cache(uint32_t operation, uint32_t address) {
    if (operation == 0x15)
        events_.push_back({"cache D", address, address + 32});
    else if (operation == 0x10 && !events_.empty() && events_.back().from == address)
        events_.back().what += "+I";
    else
        events_.push_back({"cache " + hex(operation), address, address + 32});
}

Story Trace::tell(bool with_stores) const {
    std::vector<Event> joined;
    for (const Event& event : events_) {
        // Stores are dropped before joining, so events that only a store kept apart can still
        // merge.
        if (event.what == "store" && !with_stores)
            continue;
        Event* last = joined.empty() ? nullptr : &joined.back();
        // Joins "print a" and "print b" into "print ab". Ranges join only if the next begins where
        // the last ends, and the test of event.to keeps two ehb in a row as two lines.
        if (last && last->what.starts_with(print) && event.what.starts_with(print))
            last->what += event.what.back();
        else if (last && last->what == event.what && event.to != 0 && last->to == event.from)
            last->to = event.to;
        else
            joined.push_back(event);
    }

    Story lines;
    lines.reserve(joined.size());
    for (const Event& event : joined)
        lines.push_back(event.to == 0 ? event.what
                                      : event.what + " " + range(event.from, event.to));
    return lines;
}
