// The bytes of boot.elf and the layout of the raw image inside it.
#include "board/board.h"
#include "tests/image/workshop.h"

#include <gtest/gtest.h>
#include <numeric>
#include <regex>

using namespace std::string_literals;

namespace {

// Adding multiple - 1 before the truncating division lifts a value that lies between two multiples
// to the upper one and leaves an exact multiple alone: with 4, 0x1011 gives 0x1014 and 0x1010
// stays.
uint32_t round_up(uint32_t value, uint32_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

// The count starts at 1, so a payload of up to 255 bytes holds no zero that could pass for
// padding.
Bytes counting_bytes(size_t length) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), 1);
    return bytes;
}

// Spells a file out field by field, with no help from <elf.h>.
struct Fields {
    Bytes bytes;

    // Writes each value low byte first, the order of a little-endian file: 0x1000 at width 4
    // becomes 00 10 00 00. A width above 4 would shift a 32-bit value too far.
    void put(int width, std::initializer_list<uint32_t> values) {
        for (const uint32_t value : values)
            for (int i = 0; i < width; ++i)
                bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void put(const auto& run) { bytes.insert(bytes.end(), run.begin(), run.end()); }
    // The offset counts from the start of the file. It must not lie before the current end, since
    // resize would then cut bytes off.
    void zeros_to(size_t offset) { bytes.resize(offset); }
};

// L is the length of the raw image and S the offset of the symbol table, the first multiple of 4
// after the image. From S on the offsets are fixed: 96 bytes of symbols (6 of 16), 81 of symbol
// names, 33 of section names, then the section headers at S + 212, which is S + 210 rounded up to
// 4.
Bytes expected_file(const Bytes& raw_image) {
    const uint32_t L = raw_image.size();
    const uint32_t S = round_up(0x1000 + L, 4);
    Fields file;

    file.put(1, {0x7f, 'E', 'L', 'F', 1, 1, 1});
    file.zeros_to(16);
    file.put(2, {2, 8});
    file.put(4, {1, 0x80001000, 52, S + 212, 0});
    file.put(2, {52, 32, 1, 40, 5, 4});
    file.put(4, {1, 0x1000, 0x80001000, 0x80001000, L, L, 5, 0x1000});
    file.zeros_to(0x1000);
    file.put(raw_image);

    // One call both pads the image up to S and leaves symbol 0 all zeros. Each later symbol starts
    // with the offset of its name in the strings below: "startup" is at 1, so the next name is at
    // 1 + 7 + 1 = 9.
    file.zeros_to(S + 16); // a symbol's last word holds its section, a 0 and its info
    file.put(4, {0, 0x80001000, 0, 0x0001'00'03});
    file.put(4, {1, 0x80001000, 0, 0x0001'00'10});
    // Section 0xfff1 marks an absolute symbol: its value is the length itself, not an address.
    file.put(4, {9, L, 0, 0xfff1'00'10});
    file.put(4, {33, 0x80001000, 0, 0x0001'00'10});
    file.put(4, {58, 0x80001000 + L, 0, 0x0001'00'10});
    file.put("\0startup\0_binary_loader_bin_size\0"s);
    file.put("_binary_loader_bin_start\0_binary_loader_bin_end\0"s);
    file.put("\0.symtab\0.strtab\0.shstrtab\0.text\0"s);

    file.zeros_to(S + 212 + 40);
    file.put(4, {27, 1, 6, 0x80001000, 0x1000, L, 0, 0, 1, 0});
    // The 3 links the symbols to their string table, section 3, and the 2 is the index of the
    // first global symbol.
    file.put(4, {1, 2, 0, 0, S, 96, 3, 2, 4, 16});
    file.put(4, {9, 3, 0, 0, S + 96, 81, 0, 0, 1, 0});
    file.put(4, {17, 3, 0, 0, S + 177, 33, 0, 0, 1, 0});
    return file.bytes;
}

} // namespace

TEST(FileFormat, IsExactForEveryAmountOfPadding) {
    // Four lengths in a row give the image each remainder modulo 4, so the gap before S takes each
    // size from 0 to 3.
    for (const size_t length : {16, 17, 18, 19}) {
        link_payload(counting_bytes(length));
        EXPECT_EQ(read_file(built("boot.elf")), expected_file(read_file(built("loader.bin"))));
    }
}

TEST(FileFormat, ReadsBackThroughBinutils) {
    const Image image = build();
    const uint32_t length = image.segment.size();

    const Finished read = shell("${CROSS_COMPILE}readelf -aW " + word(built("boot.elf")));
    EXPECT_EQ(read.err, "");
    // Squeezing the blanks keeps the phrases below independent of readelf's column widths.
    const std::string listing = std::regex_replace(read.out, std::regex(" +"), " ");
    expect_mentions(
        listing, {
                     "Entry point address: 0x80001000\n"s,
                     "Flags: 0x0\n"s,
                     "LOAD 0x001000 0x80001000 0x80001000 "s,
                     "2: 80001000 0 NOTYPE GLOBAL DEFAULT 1 startup\n"s,
                     "3: " + hex(length) + " 0 NOTYPE GLOBAL DEFAULT ABS _binary_loader_bin_size\n",
                 });

    output_of("${CROSS_COMPILE}objcopy -O binary " + word(built("boot.elf")) + " " +
              word(scratch("raw")));
    EXPECT_EQ(read_file(scratch("raw")), read_file(built("loader.bin")));
}

TEST(Layout, PutsOnlyTheMessagesBetweenCodeAndPayload) {
    const Bytes payload = counting_bytes(21);
    const Image image = link_payload(payload);

    Fields expected = {text_section(built("loader.elf"))};
    expected.zeros_to(round_up(expected.bytes.size(), 16) + 4);
    for (const std::string_view message : {
             "fatal error in lp_Print!",
             "\n\nQuorvel kernel loader for MIPS based SoC\n",
             "Unpacks the LZMA kernel it carries and starts it\n",
             "Incorrect LZMA stream properties!\n",
             "\nSystem halted!\n",
             "Decompressing kernel... ",
             "done!\n",
             "failed, ",
             "data error!\n",
             "Starting kernel at %08x...\n\n",
         }) {
        expected.put(message);
        // The 1 is for the terminating zero, so a message whose length is a multiple of 4 still
        // gets four zeros: the 8 characters of "failed, " take 12 bytes.
        expected.zeros_to(round_up(expected.bytes.size() + 1, 4));
    }
    EXPECT_EQ(image["payload_start"], 0x82000000 + expected.bytes.size());
    expected.put(payload);
    EXPECT_EQ(image.segment, expected.bytes);
}

TEST(Layout, MovesByALineWhenThePayloadPassesOne) {
    // What precedes the payload doesn't depend on it, so the start found in one build serves to
    // choose payload lengths for the next ones.
    const uint32_t start = build()["payload_start"];
    const uint32_t line = round_up(start + 32, 32);

    // Ends one byte before a 32-byte line, on it and one past it. The first two round up to the
    // same line, and only the third moves the data area on by 32.
    for (const auto& [end, next_line] :
         {std::pair{line - 1, line}, {line, line}, {line + 1, line + 32}}) {
        const Image image = link_payload(counting_bytes(end - start));
        EXPECT_EQ(image["payload_end"], end);
        EXPECT_EQ(image.segment.size(), end - 0x82000000);
        EXPECT_EQ(image["data_area_start"], next_line + 0x80000);
        EXPECT_EQ(image["data_area_end"], next_line + 0x80020);
        EXPECT_EQ(image["stack_top"], next_line + 0x82020);
        EXPECT_EQ(image["probability_area"], next_line + 0x82020);
    }
}
