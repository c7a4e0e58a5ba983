// Whole boots of small payloads, watched instruction by instruction.
#include "tests/image/trace.h"
#include "tests/image/workshop.h"
#include "tests/support/stream_builder.h"
#include "tests/support/transcripts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A boot up to the hand-off or the halt, traced from boot_main on.
struct TracedBoot {
    Image image;
    std::ostringstream console;
    Board board;
    Trace trace{board};
    Stop stop;

    explicit TracedBoot(const Bytes& payload, const Firmware& firmware = {})
        : image(link_payload(payload)), board(image, console, firmware) {
        EXPECT_EQ(board.run_loader(image["boot_main"]), Stop::arrived);
        trace.clear();
        stop = board.run_loader();

        EXPECT_EQ(board.uart().stores_while_busy(), 0U);
        EXPECT_TRUE(board.uart().empty(board.instructions()));
    }

    // Expects no access but to the loader's own memory, the UART, `probabilities` entries and
    // `kernel_length` bytes of the kernel region.
    void expect_in_bounds(uint32_t probabilities, uint32_t kernel_length) const {
        for (const Trace::Access& access : trace.accesses()) {
            const auto within = [&](uint32_t from, uint32_t to) {
                return access.address >= from && access.address + access.length <= to;
            };
            const bool writable =
                within(0x80001000, 0x80001000 + kernel_length) ||
                within(image["data_area_start"], image["stack_top"] - 16) ||
                within(image["probability_area"], image["probability_area"] + 4 * probabilities);
            const bool allowed = access.is_store ? writable || within(0xbe000c00, 0xbe000c04)
                                                 : writable || within(0xbe000c14, 0xbe000c18) ||
                                                       within(0x82000000, image["payload_end"]);
            ASSERT_TRUE(allowed) << (access.is_store ? "store " : "load ") << hex(access.address);
        }
    }
};

StreamBuilder letters(uint32_t count) {
    return StreamBuilder().literals("abc").match(3, count - 3);
}

} // namespace

TEST(Boot, HandsOverTheKernelAndTheFirmwaresState) {
    const Firmware firmware = {{0, 0xffffffff, 0x80001000, 0x12345678}, 0x0040ff1f};
    const StreamBuilder stream = letters(100);
    const TracedBoot boot(stream.payload(100), firmware);

    ASSERT_EQ(boot.stop, Stop::arrived);
    EXPECT_EQ(boot.console.str(), transcript::success);
    EXPECT_TRUE(std::ranges::equal(boot.board.memory(0x80001000, 100), stream.text()));
    EXPECT_EQ(boot.board.arguments(), firmware.arguments);
    EXPECT_EQ(boot.board.status(), 0x1040ff00U);
    EXPECT_EQ(boot.board.reg(29), boot.image["stack_top"] - 16);
    boot.expect_in_bounds(2614, 100);
}

TEST(Boot, FillsTheDataAreaInItsOrderAndTheProbabilitiesOnce) {
    const uint8_t lc1_lp2_pb3 = (3 * 5 + 2) * 9 + 1;
    const TracedBoot boot(make_payload(1, Bytes(9), lc1_lp2_pb3)); // zeros are literals of 0
    ASSERT_EQ(boot.stop, Stop::arrived);

    std::vector<uint32_t> words;
    for (uint32_t i = 0; i < 8; ++i)
        words.push_back(boot.board.word(boot.image["data_area_start"] + 4 * i));
    EXPECT_EQ(words, (std::vector<uint32_t>{9, boot.image["payload_start"] + 13, 1, 2, 3,
                                            boot.image["probability_area"], 1, 0x80001000}));

    const uint32_t last_entry = boot.image["probability_area"] + 4 * 7989;
    EXPECT_EQ(std::ranges::count(boot.trace.accesses(), last_entry, &Trace::Access::address), 1);
}

TEST(Boot, WritesBackTheDeclaredRegionBetweenDoneAndTheStartLine) {
    const struct {
        uint64_t size;
        uint32_t end_of_lines;
    } cases[] = {
        {32, 0x80001020},
        {33, 0x80001040},
        {1000, 0x80001400},         // though the marker comes early
        {~uint64_t{0}, 0x82000000}, // not stated
    };
    for (const auto& [size, end_of_lines] : cases) {
        const TracedBoot boot(letters(40).end_marker().payload(size));
        EXPECT_EQ(boot.trace.story(), (Story{"print " + transcript::decoded,
                                             "cache D+I " + range(0x80001000, end_of_lines),
                                             "print " + transcript::start_line}));
        EXPECT_EQ(boot.board.word(boot.image["kernel_size"]), static_cast<uint32_t>(size));
    }

    const TracedBoot empty(letters(40).payload(0));
    EXPECT_EQ(empty.stop, Stop::arrived);
    EXPECT_EQ(empty.trace.story(), Story{"print " + transcript::success});
}

TEST(Boot, HaltsOnABadHeaderBeforeDecoding) {
    const Bytes data = letters(40).data();
    for (const Bytes& payload :
         {make_payload(40, data, 225), make_payload(0x01fff001, data), Bytes(12), Bytes()}) {
        const TracedBoot boot(payload);
        EXPECT_EQ(boot.stop, Stop::halted);
        EXPECT_EQ(boot.trace.story(), Story{"print " + transcript::properties_error});
        boot.expect_in_bounds(0, 0);
    }
}

TEST(Boot, HaltsOnBadDataWithNoWriteBack) {
    for (const Bytes& payload : {make_payload(40, {}), letters(40).match(41, 2).payload(50),
                                 letters(40).payload(~uint64_t{0})}) {
        const TracedBoot boot(payload);
        EXPECT_EQ(boot.stop, Stop::halted);
        EXPECT_EQ(boot.trace.story(), Story{"print " + transcript::data_error});
        boot.expect_in_bounds(2614, 50);
    }
}

TEST(Boot, KeepsWithin10KiBOfImageAnd1KiBOfStack) {
    const TracedBoot boot(letters(40).payload(40));
    uint32_t lowest = boot.image["stack_top"];
    for (const Trace::Access& access : boot.trace.accesses())
        if (access.address >= boot.image["data_area_end"])
            lowest = std::min(lowest, access.address);

    const uint32_t stack = boot.image["stack_top"] - lowest;
    const uint32_t loader = boot.image["payload_start"] - 0x82000000;
    std::cout << "loader: " << loader << " bytes; stack in use: " << stack << " bytes\n";
    EXPECT_LE(loader, 10 * 1024U);
    EXPECT_LE(stack, 1024U);
}
