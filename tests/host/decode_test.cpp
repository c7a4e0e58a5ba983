#include "boot/data_area.h"
#include "tests/host/host_machine.h"
#include "tests/support/stream_builder.h"
#include "tests/support/transcripts.h"
#include "wrapper/symbols.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr uint64_t not_stated = ~uint64_t{0};
constexpr bool boots = true;
constexpr bool fails = false;

struct Case {
    const char* name;
    Bytes payload;
    bool entered_kernel;
    std::string region; // how it begins; '?' is a byte left alone
};

void expect_all(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostBoot boot = boot_on_host(c.payload);
        EXPECT_EQ(boot.entered_kernel, c.entered_kernel);
        EXPECT_EQ(boot.console, c.entered_kernel ? transcript::success : transcript::data_error);
        EXPECT_EQ(boot.region.substr(0, c.region.size()), c.region);
    }
}

StreamBuilder abc() {
    return StreamBuilder().literals("abc");
}

Bytes with_byte(Bytes bytes, size_t offset, uint8_t value) {
    bytes.at(offset) = value;
    return bytes;
}

Bytes resized(Bytes bytes, ptrdiff_t change) {
    bytes.resize(bytes.size() + change, 0xa5);
    return bytes;
}

} // namespace

TEST(Decode, CopiesFromAnyByteWrittenAndFromNoOther) {
    expect_all({
        {"distance equal to the position", abc().match(3, 5).payload(8), boots, "abcabcab"},
        {"distance one beyond it", abc().match(4, 5).payload(8), fails, "abc?????"},
        {"repeats", abc().match(2, 2).literals("d").short_repeat().long_repeat(3).payload(10),
         boots, "abcbcdcdcd"},
        {"repeat before any match", abc().long_repeat(2).payload(5), boots, "abccc"},
        {"match at position 0", StreamBuilder().match(1, 2).payload(2), fails, "??"},
        {"short repeat at position 0", StreamBuilder().short_repeat().payload(1), fails, "?"},
        {"long repeat at position 0", StreamBuilder().long_repeat(2).payload(2), fails, "??"},
    });
}

TEST(Decode, IgnoresTheDictionarySize) {
    StreamBuilder stream = abc().literals(".");
    while (stream.text().size() < 0x01fff000 - 512) // nearly the whole region
        stream.long_repeat(273);
    const uint32_t position = stream.text().size();

    EXPECT_TRUE(boot_on_host(stream.match(position, 3).payload(position + 3)).entered_kernel);
    EXPECT_EQ(std::string(kernel_region + position, kernel_region + position + 3), "abc");
}

TEST(Decode, EndsAtTheSizeOrAtAMarker) {
    const Bytes marked = abc().end_marker().payload(5);
    expect_all({
        {"size 0", make_payload(0, Bytes(5, 0xff)), boots, ""},
        {"match cut off at the size", abc().match(1, 200).payload(5), boots, "abccc"},
        {"bad symbol behind the size", abc().match(9, 2).payload(3), boots, "abc"},
        {"marker behind the size", abc().end_marker().payload(3), boots, "abc"},
        {"early marker", marked, boots, "abc??"},
        {"marker alone", StreamBuilder().end_marker().payload(2), boots, "??"},
        {"marker that leaves a code", with_byte(marked, marked.size() - 1, marked.back() + 1),
         boots, "abc??"},
        {"spare input", resized(marked, 100), boots, "abc??"},
        {"size beyond the stream", abc().payload(100), fails, "abc"},
    });
}

TEST(Decode, NeedsAMarkerIfTheSizeIsNotStated) {
    expect_all({
        {"marker", abc().end_marker().payload(not_stated), boots, "abc??"},
        {"no marker", abc().payload(not_stated), fails, "abc"},
        {"marker cut short", resized(abc().end_marker().payload(not_stated), -1), fails, "abc??"},
    });
}

TEST(Decode, NeedsFivePrimingBytesAndIgnoresTheFirst) {
    expect_all({
        {"first byte not 0", with_byte(abc().payload(3), 13, 0xff), boots, "abc"},
        {"no bytes", make_payload(0, {}), fails, ""},
        {"four bytes", make_payload(0, Bytes(4)), fails, ""},
    });
}

TEST(Decode, AsksForALastByteOfAnyValueOnlyIfTheRangeIsLow) {
    StreamBuilder stream = abc();
    while (!stream.final_test_needs_a_byte())
        stream.short_repeat();
    const Bytes low = stream.payload(stream.text().size());
    while (stream.final_test_needs_a_byte())
        stream.short_repeat();
    const Bytes high = stream.payload(stream.text().size());

    expect_all({
        {"low, with its byte", with_byte(low, low.size() - 1, ~low.back()), boots, "abcc"},
        {"low, without it", resized(low, -1), fails, "abc"},
        {"high, with no byte to spare", high, boots, stream.text()},
    });
}

TEST(Decode, FillsTheProbabilitiesAndLeavesTheCursor) {
    for (const auto& [properties, count] : {std::pair{0, 2'614}, {109, 7'990}, {224, 3'147'574}}) {
        probability_area[0] = 0;
        EXPECT_TRUE(boot_on_host(make_payload(0, Bytes(7), properties)).entered_kernel);
        EXPECT_EQ(std::count(probability_area, probability_area + count, 1024), count);
        EXPECT_EQ(decoder_properties.probabilities, probability_area);
        EXPECT_EQ(payload_remaining, 7U);
    }
}
