#include "console/format_number.h"

#include <gtest/gtest.h>

TEST(FormatNumber, BuildsTheFieldAndNothingMore) {
    const struct {
        uint32_t value, base, negative;
        int32_t width;
        uint32_t left;
        char pad;
        uint32_t upper;
        std::string field;
    } cases[] = {
        {0, 10, 0, 0, 0, ' ', 0, "0"},
        {0, 10, 1, 0, 0, ' ', 0, "-0"},
        {42, 10, 0, 5, 0, ' ', 0, "   42"},
        {42, 10, 0, 5, 0, '0', 0, "00042"},
        {42, 10, 0, 5, 1, '0', 0, "42   "},
        {42, 10, 1, 5, 0, ' ', 0, "  -42"},
        {42, 10, 1, 5, 0, '0', 0, "-0042"},
        {42, 10, 1, 5, 1, '0', 0, "-42  "},
        {42, 10, 1, 3, 0, '0', 0, "-42"},
        {42, 10, 1, 6, 0, '*', 0, "***-42"},
        {42, 10, 1, INT32_MIN, 0, '0', 0, "-42"},
        {123, 10, 0, 2, 0, '0', 0, "123"},
        {0x9af, 16, 0, 0, 0, ' ', 0, "9af"},
        {0x9af, 16, 0x100, 6, 0x200, ' ', 0x80000000, "-9AF  "},
        {0xffffffff, 8, 0, 0, 0, ' ', 1, "37777777777"},
        {0xffffffff, 2, 0, 34, 0, '0', 0, "00" + std::string(32, '1')},
        {0x80000000, 10, 1, 12, 0, '0', 0, "-02147483648"},
    };
    for (const auto& c : cases) {
        std::string buffer(40, '#');
        const int32_t length = format_number(buffer.data(), c.value, c.base, c.negative, c.width,
                                             c.left, c.pad, c.upper);
        EXPECT_EQ(length, std::ssize(c.field)) << c.field;
        EXPECT_EQ(buffer, c.field + std::string(40 - c.field.size(), '#'));
    }
}
