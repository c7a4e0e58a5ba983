// The entry routine, from the image's first byte to boot_main's.
#include "tests/image/trace.h"
#include "tests/image/workshop.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The steps that startup takes wherever the image was loaded; `rest` is what follows the bal. The
// Status value is the one for a board with default settings, and the Status test below counts on
// its place at index 4.
Story opening_and(const Story& rest) {
    Story story = {
        "WatchLo = 00000000",
        "WatchHi = 00000000",
        "Cause = 00000000",
        "read Status",
        "Status = 1040ff00",
        "ehb",
        "Count = 00000000",
        "Compare = 00000000",
        "ehb",
        "bal",
    };
    story.insert(story.end(), rest.begin(), rest.end());
    return story;
}

// Only the load address and the entry change. The symbols keep their link addresses, so they tell
// where things must be once startup has moved the image.
Image loaded_at(uint32_t address) {
    Image image = build();
    image.address = image.entry = address;
    return image;
}

// Runs `board` to boot_main, and checks the state that it finds.
void run_startup(Board& board, const Image& image) {
    // A failed ASSERT returns from this helper only, so the caller's own checks still run.
    ASSERT_EQ(board.run_loader(image["boot_main"]), Stop::arrived) << board.fault();
    EXPECT_EQ(board.arguments(), Firmware().arguments);
    // Register 29 is the stack pointer. The 16 bytes are the room that the o32 calling convention
    // has a caller leave for four register arguments.
    EXPECT_EQ(board.reg(29), image["stack_top"] - 16);
    EXPECT_TRUE(std::ranges::equal(board.memory(image["data_area_start"], 32), Bytes(32)));
    EXPECT_TRUE(std::ranges::equal(board.memory(0x82000000, image.segment.size()), image.segment));
}

} // namespace

TEST(Startup, MovesTheImageBlockFromBelowOrAbove) {
    // One address lies below the link address 0x82000000 and one above. The second is aligned to a
    // word but not to a 32-byte cache line.
    for (const uint32_t address : {0x80001000, 0x83000004}) {
        const Image image = loaded_at(address);
        std::ostringstream console;
        Board board(image, console);
        const Trace trace(board);
        run_startup(board, image);

        const uint32_t end = image["data_area_start"];
        // The order matters: the copied code must be written back from the data cache before the
        // instruction cache's stale lines are dropped, and sync must wait for both before the copy
        // is run. The data area is cleared only afterwards.
        EXPECT_EQ(trace.story_with_stores(), opening_and({
                                                 "store " + range(0x82000000, end),
                                                 "cache D+I " + range(0x82000000, end),
                                                 "sync",
                                                 "store " + range(end, end + 32),
                                             }));
        // The copy runs on to data_area_start, beyond the end of the segment, so memory is
        // compared with memory here. The two ranges don't overlap, which leaves the source intact.
        EXPECT_TRUE(std::ranges::equal(board.memory(0x82000000, end - 0x82000000),
                                       board.memory(address, end - 0x82000000)));
    }
}

TEST(Startup, RunsInPlaceAtTheLinkAddress) {
    const Image image = loaded_at(0x82000000);
    std::ostringstream console;
    Board board(image, console);
    const Trace trace(board);
    run_startup(board, image);

    const uint32_t data_area = image["data_area_start"];
    // With nothing to move, there are no copying stores, no cache operations and no sync.
    EXPECT_EQ(trace.story_with_stores(),
              opening_and({"store " + range(data_area, data_area + 32)}));
    EXPECT_EQ(board.run_loader(), Stop::arrived);
}

TEST(Startup, SetsCu0ClearsTheModeAndKeepsTheRestOfStatus) {
    const Image image = loaded_at(0x82000000);
    // Startup sets bit 28 and clears the low five bits: 0x0040ff1f becomes 0x1040ff1f and then
    // 0x1040ff00.
    for (const auto& [before, after] : {std::pair<uint32_t, uint32_t>{0x00000000, 0x10000000},
                                        {0x0040ff1f, 0x1040ff00},
                                        {0xffffffff, 0xffffffe0}}) {
        std::ostringstream console;
        Board board(image, console, {.status = before});
        const Trace trace(board);
        run_startup(board, image);
        EXPECT_EQ(trace.story().at(4), "Status = " + hex(after));
    }
}
