// The formatter, above a console_write that records its calls.
#include "console/halt.h"
#include "console/printf.h"
#include "console/write.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct Halt {};

std::string writes;

// Every write that one print makes, each followed by "|", and how it ends: in "." for the
// end-of-output write, or in "HALT".
std::string writes_of(const std::string& format, auto... arguments) {
    const std::vector<char> exact(format.c_str(), format.c_str() + format.size() + 1);
    writes.clear();
    try {
        console_printf(exact.data(), arguments...);
    } catch (const Halt&) {
        return writes + "HALT";
    }
    return writes.ends_with("|\0|"s) ? writes.substr(0, writes.size() - 2) + "." : writes;
}

struct Case {
    std::string actual, expected;
};

void expect_all(std::initializer_list<Case> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace

void console_write(uint32_t ignored, const char* text, int32_t length) {
    EXPECT_EQ(ignored, 0U);
    writes += std::string(text, length) + '|';
}

void hang_forever() {
    throw Halt();
}

TEST(Formatter, WritesEachRunAndFieldByItself) {
    expect_all({
        {writes_of(""), "|."},
        {writes_of("at %08x...\n\n", 0x1000), "at |00001000|...\n\n|."},
        {writes_of("\xff%d%s%c%d%d%d", 1, "2", '3', 4, 5, 6), "\xff|1||2||3||4||5||6||."},
    });
}

TEST(Formatter, ConvertsNumbers) {
    expect_all({
        {writes_of("%b", 5), "|101||."},
        {writes_of("%o %O", 8, 9), "|10| |11||."},
        {writes_of("%u %U", -1, -2), "|4294967295| |4294967294||."},
        {writes_of("%x %X", -2, 0xabc), "|fffffffe| |ABC||."},
        {writes_of("%d %D %d", INT32_MIN, -1, 0), "|-2147483648| |-1| |0||."},
        {writes_of("%5d%-5d%05d%-05d", -42, -42, -42, -42), "|  -42||-42  ||-0042||-42  ||."},
        {writes_of("%ld%l-4d%004d", 1, 2, 3), "|1||2   ||0003||."},
        {writes_of("%.3d%5.19d%.d", 1, 2, 3), "|1||    2||3||."},
    });
}

TEST(Formatter, PadsCharactersAndTextsWithSpaces) {
    expect_all({
        {writes_of("%c", 0x1241), "|A||."},
        {writes_of("%3c%-3c%03c", 'A', 'B', 'C'), "|  A||B  ||  C||."},
        {writes_of("%c%3c", 0, 0), "|\0||  \0||."s},
        {writes_of("%5s%-5s%05s", "abc", "abc", "a%"), "|  abc||abc  ||   a%||."},
        {writes_of("%3.2s%s", "abcdef", ""), "|abcdef||||."},
    });
}

TEST(Formatter, WritesAnyOtherCharacterAsItselfAndTakesNoArgument) {
    expect_all({
        {writes_of("%%%999%%d", 42), "|%||%||42||."},
        {writes_of("%i%B%C%S%\xe4%d", 42), "|i||B||C||S||\xe4||42||."},
        {writes_of("%0-5d", 42), "|-|5d|."},
        {writes_of("%--d", 42), "|-|d|."},
        {writes_of("%lld%5ld", 42), "|l|d|l|d|."},
        {writes_of("abc%"), "abc||."},
        {writes_of("abc%l-0999."), "abc||."},
    });
}

TEST(Formatter, WrapsTheWidthAsASigned32BitNumber) {
    expect_all({
        {writes_of("%4294967299d", 42), "| 42||."},
        {writes_of("%2147483648d%4294967295s", 42, "ab"), "|42||ab||."},
        {writes_of("%2147483648c%-4294967295c", 'A', 'B'), "|A||B||."},
    });
}

TEST(Formatter, HaltsOnARunOrFieldAbove256Bytes) {
    const std::string longest(256, 'A');
    const std::string spaces(255, ' ');
    const std::string fatal = "fatal error in lp_Print!|HALT";
    expect_all({
        {writes_of(longest), longest + "|."},
        {writes_of("%s", longest.c_str()), "|" + longest + "||."},
        {writes_of("%256d", 7), "|" + spaces + "7||."},
        {writes_of("%-256c", 'A'), "|A" + spaces + "||."},
        {writes_of(longest + "A"), fatal},
        {writes_of("%s", (longest + "A").c_str()), "|" + fatal},
        {writes_of("ab%257d", 7), "ab|" + fatal},
        {writes_of("%257c", 'A'), "|" + fatal},
        {writes_of("%2147483647s", "B"), "|" + fatal},
    });
}
