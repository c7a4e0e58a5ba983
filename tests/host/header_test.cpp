#include "boot/data_area.h"
#include "boot/payload_header.h"
#include "tests/host/host_machine.h"
#include "tests/support/stream_builder.h"
#include "tests/support/transcripts.h"

#include <gtest/gtest.h>

TEST(Header, TakesThirteenBytesAndKeepsTheSizesLowHalf) {
    const Bytes payload = {0x6d, 1, 2, 3, 4, 0x80, 0xb6, 0xf3, 0x01, 5, 6, 7, 8, 9, 10};
    payload_cursor = payload.data();
    payload_remaining = payload.size();

    EXPECT_EQ(read_payload_header(), 0x6d);
    EXPECT_EQ(kernel_size, 0x01f3b680U);
    EXPECT_EQ(payload_cursor, &payload[13]);
    EXPECT_EQ(payload_remaining, 2U);
}

TEST(Header, SplitsEveryValidPropertiesByte) {
    for (uint32_t byte = 0; byte < 225; ++byte) {
        split_properties(byte);
        const auto [lc, lp, pb, probabilities] = decoder_properties;
        EXPECT_TRUE(lc <= 8 && lp <= 4 && pb <= 4) << byte;
        EXPECT_EQ((pb * 5 + lp) * 9 + lc, byte);
    }
}

TEST(Header, RefusesBadPropertiesAndSizesBeforeDecoding) {
    const struct {
        uint8_t properties;
        uint64_t size;
        bool valid;
    } cases[] = {
        {224, 1, true},         {225, 1, false},        {255, 1, false},
        {0, 0x01fff000, true},  {0, 0x01fff001, false}, {0, 0x80000000, false},
        {0, 0xfffffffe, false}, {0, 0xffffffff, true},  {0, 0x1'00001000, true},
    };
    const Bytes marker = StreamBuilder().end_marker().data();
    for (const auto& [properties, size, valid] : cases) {
        SCOPED_TRACE(testing::Message() << "properties " << +properties << ", size " << size);
        decoder_properties = {};
        const HostBoot boot = boot_on_host(make_payload(size, marker, properties));
        EXPECT_EQ(boot.console, valid ? transcript::success : transcript::properties_error);
        EXPECT_EQ(kernel_size, static_cast<uint32_t>(size));
        EXPECT_EQ(decoder_properties.probabilities != nullptr, valid);
    }
}
