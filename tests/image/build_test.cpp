// What make refuses, warns of and rebuilds.
#include "tests/image/workshop.h"
#include "tests/support/stream_builder.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

Bytes padded(Bytes start, size_t length) {
    start.resize(length);
    return start;
}

// How such files begin.
const Bytes elf_start = {0x7f, 'E', 'L', 'F', 1, 1, 1};
const Bytes gzip_start = {0x1f, 0x8b, 8};
const Bytes xz_start = {0xfd, '7', 'z', 'X', 'Z', 0, 0, 4, 0xe6};

// The longest payload whose image block is within the limit.
size_t longest_payload() {
    return 0x01fff000 - 0x80000 - (build()["payload_start"] - 0x82000000);
}

Bytes carried_payload(const Image& image) {
    return {image.segment.begin() + (image["payload_start"] - 0x82000000), image.segment.end()};
}

// Copies the sources, and returns the command that runs make on the copy.
std::string make_in_copy(const std::string& name) {
    const std::string copy = word(scratch(name));
    output_of("mkdir " + copy +
              " && cp -r Makefile board boot console demo scripts tests wrapper " + copy);
    return "cd " + copy + " && " + make("O=build");
}

} // namespace

TEST(Build, RefusesBadInputWithOneErrorAndKeepsTheLastImage) {
    const struct {
        std::string arguments;
        std::vector<std::string> mentions;
    } cases[] = {
        {"KERNEL=nowhere", {"nowhere", "No such file"}},
        {"PAYLOAD=boot", {"boot", "directory"}},
        {"KERNEL=this PAYLOAD=that", {"this", "that"}},
        {kernel_argument("hollow", {}), {"hollow", "0 bytes"}},
        {kernel_argument("huge", Bytes(0x01fff001)), {"huge", "01fff001", "01fff000"}},
        {payload_argument("stub", Bytes(12)), {"stub", "12 bytes", "13"}},
        {payload_argument("boast", make_payload(0x01fff001, {})),
         {"boast", "01fff001", "01fff000"}},
        {payload_argument("long", Bytes(longest_payload() + 1)), {"long", "01fff020", "01fff000"}},
        {kernel_argument("vmlinux", padded(elf_start, 0x01fff001)), {"vmlinux", "ELF", "objcopy"}},
        {payload_argument("packed", padded(xz_start, 64)), {"packed", "xz -d", "KERNEL="}},
        {payload_argument("scrap", gzip_start), {"scrap", "gzip -d", "KERNEL="}},
    };
    const std::regex makes_own_lines(R"(make: \*\*\* .*\n)");
    build();
    const Bytes last_image = read_file(built("boot.elf"));

    for (const auto& [arguments, mentions] : cases) {
        SCOPED_TRACE(arguments);
        const Finished refusal = shell(make(arguments));
        EXPECT_NE(refusal.status, 0);
        const std::string error = std::regex_replace(refusal.err, makes_own_lines, "");
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
        expect_mentions(error, mentions);
        EXPECT_EQ(read_file(built("boot.elf")), last_image);
    }
}

TEST(Build, LinksAnyOtherPayloadAndWarnsOfOneLikeARawKernel) {
    const struct {
        Bytes payload;
        bool warns;
    } cases[] = {
        {make_payload(0x01fff000, {}, 224), false},
        {make_payload(0xffffffff, {1, 2, 3}), false},
        {make_payload(1, Bytes(longest_payload() - 13)), false},
        {make_payload(1, {}, gzip_start[0]), false},
        {make_payload(1, {}, 225), true},
        {make_payload(0x1'00000000, {}), true},
    };
    for (const auto& [payload, warns] : cases) {
        const std::string argument = payload_argument("it's a $name; (odd)", payload);
        const Finished finished = shell(make(argument));
        EXPECT_EQ(finished.err.starts_with("warning: "), warns) << finished.err;
        EXPECT_TRUE(carried_payload(build(argument)) == payload);
    }
}

TEST(Build, WarnsOnceOfAnAcceptedFileOfTheWrongKind) {
    const struct {
        std::string arguments;
        std::vector<std::string> mentions;
    } cases[] = {
        {kernel_argument("vmlinux", elf_start), {"vmlinux", "ELF", "objcopy"}},
        {kernel_argument("zipped", gzip_start), {"zipped", "gzip -d"}},
        {kernel_argument("packed", xz_start), {"packed", "xz -d"}},
        {payload_argument("program", padded(elf_start, 64)), {"program", "ELF", "KERNEL="}},
        {payload_argument("sizeless", padded(gzip_start, 64)), {"sizeless", "gzip -d", "KERNEL="}},
    };
    for (const auto& [arguments, mentions] : cases) {
        SCOPED_TRACE(arguments);
        const Finished finished = shell(make(arguments));
        EXPECT_EQ(finished.status, 0);
        EXPECT_TRUE(std::regex_match(finished.err, std::regex("warning: .*\n"))) << finished.err;
        expect_mentions(finished.err, mentions);
    }
}

TEST(Build, CompressesAKernelWithItsSizeStated) {
    Bytes header = carried_payload(build(kernel_argument("kernel", Bytes(0x1234))));
    header.resize(13);
    EXPECT_EQ(header, (Bytes{0x6d, 0, 0, 0, 2, 0x34, 0x12, 0, 0, 0, 0, 0, 0}));
}

TEST(Build, FollowsTheInputsContentsAndNotItsDate) {
    const Bytes demo = build().segment;
    for (const std::string variable : {"KERNEL=", "PAYLOAD="}) {
        const auto build_from_old_file = [&](uint8_t last_byte) {
            const std::string file = word(scratch("input", make_payload(1, {last_byte})));
            output_of("touch -d 2001-01-01 " + file);
            return build(variable + file).segment;
        };
        const Bytes first = build_from_old_file(1);
        EXPECT_NE(first, demo);
        EXPECT_NE(build_from_old_file(2), first);
        EXPECT_EQ(build().segment, demo);
    }
}

TEST(Build, FollowsTheFlagsAndHeadersAndOtherwiseDoesNothing) {
    const Bytes usual = build().segment;
    for (const char* flags : {"DECODER_FLAGS=-Os", "COMPRESS_FLAGS=-lc0"}) {
        EXPECT_NE(build(flags).segment, usual) << flags;
        EXPECT_EQ(build().segment, usual) << flags;
    }
    expect_mentions(output_of(make("--what-if=console/uart.h")), {"uart.o"});
    EXPECT_EQ(output_of(make()), "");
}

TEST(Build, GivesTheRightImageThoughKilledInEachTool) {
    const std::string folder = word(scratch("interrupted"));
    const std::string doomed_make =
        "WATCHED=" + folder + " setsid " + make("-j1 O=" + folder) +
        R"( CROSS_COMPILE="tests/image/kill-once $CROSS_COMPILE")" +
        R"( HOSTCXX="tests/image/kill-once $HOSTCXX" HOST_CXXFLAGS='-std=c++20 -I.'; exit $?)";
    output_of("mkdir " + folder);

    Finished finished = shell(doomed_make);
    ASSERT_EQ(finished.status, 128 + SIGKILL) << finished.err;
    while (finished.status == 128 + SIGKILL)
        finished = shell(doomed_make);
    ASSERT_EQ(finished.status, 0) << finished.err;

    build();
    EXPECT_TRUE(read_file(scratch("interrupted/boot.elf")) == read_file(built("boot.elf")));
}

TEST(Build, CleansAllThatItBuiltAndNothingElse) {
    const std::string make_there = make_in_copy("shared");
    const std::string list_files = "cd " + word(scratch("shared")) + " && find . | sort";
    output_of("cd " + word(scratch("shared")) + " && mkdir -p build/obj/mips && " +
              "touch build/mine.c build/obj/mine.c build/obj/mips/mine.o");
    const std::string before = output_of(list_files);

    output_of(make_there + " && touch build/loader.bin.tmp"); // as a killed build leaves it
    output_of(make_there + " clean");
    EXPECT_EQ(output_of(list_files), before);
}

TEST(Build, RefusesAFolderThatMakeOrTheShellWouldMisread) {
    for (const char* folder : {"", "a b", "out ", "g*", "~/out", "./-out", "$HOME", "a;b", "a%"}) {
        const Finished refusal = shell(make("--dry-run clean O=" + word(folder)));
        EXPECT_NE(refusal.status, 0) << folder;
        EXPECT_EQ(refusal.out, "");
        expect_mentions(refusal.err, {"O must name one folder"});
    }
}

TEST(Build, NamesTheRemedyForAMissingTool) {
    const Finished finished = shell(make("CROSS_COMPILE=absent-"));
    EXPECT_NE(finished.status, 0);
    expect_mentions(finished.err, {"absent-g++", "make setup"});
}

TEST(Build, GivesTheSameBytesInAnotherFolder) {
    build();
    output_of(make_in_copy("else where"));
    for (const char* file : {"boot.elf", "loader.elf"})
        EXPECT_TRUE(read_file(scratch("else where/build") / file) == read_file(built(file)))
            << file;
}

TEST(Build, FailsToLinkDataThatTheLayoutHasNoPlaceFor) {
    const std::string make_there = make_in_copy("altered");
    const struct {
        const char* definition;
        const char* complaint;
    } cases[] = {
        {"int stray[9];", ".unplaced"},
        {"int stray[9] = {1};", ".unplaced"},
        {"const int stray[9] = {1};", ".unplaced"},
        {"[[gnu::constructor]] void init() { kernel_size = 1; } int* const stray = 0;",
         ".unplaced"},
        {"[[gnu::section(\".odd\")]] int stray[9];", "orphan section `.odd'"},
    };
    for (const auto& [definition, complaint] : cases) {
        std::ofstream(scratch("altered/boot/open_payload.cpp"))
            << "#include \"boot/data_area.h\"\n"
            << definition << "\nvoid open_payload() { kernel_size = stray[kernel_size]; }\n";
        const Finished finished = shell(make_there);
        EXPECT_NE(finished.status, 0) << definition;
        expect_mentions(finished.err, {complaint});
    }
}
