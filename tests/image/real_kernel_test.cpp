// Kernels of real size, packed by encoders that we didn't write.
#include "board/board.h"
#include "tests/image/workshop.h"
#include "tests/support/transcripts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr size_t largest_kernel = 0x01fff000;
const std::string fast_xz = R"(xz --format=lzma -0 <"$in" >"$out")"; // doesn't state the size

// Over 4 MB of MIPS code.
Bytes toolchain_libraries() {
    const std::string bytes = output_of("for name in libc.so.6 libstdc++.so.6; do cat "
                                        "\"$(${CROSS_COMPILE}g++ -print-file-name=$name)\"; done");
    return {bytes.begin(), bytes.end()};
}

// Quick to pack and to unpack, and no two neighbouring pages are alike.
Bytes numbered_pages(size_t length) {
    Bytes kernel(length);
    for (size_t i = 0; i < length; ++i)
        kernel[i] = static_cast<uint8_t>(i / 4096);
    return kernel;
}

// Expects `outcome`, with the loader untouched and the kernel in place as far as it fits.
void expect_boot(const Image& image, const Bytes& kernel, const std::string& outcome) {
    std::ostringstream console;
    Board board(image, console);
    EXPECT_EQ(board.run_loader(), outcome == transcript::success ? Stop::arrived : Stop::halted);
    EXPECT_EQ(console.str(), outcome);

    const auto fitting = std::span(kernel).first(std::min(kernel.size(), largest_kernel));
    EXPECT_TRUE(std::ranges::equal(board.memory(0x80001000, fitting.size()), fitting));
    EXPECT_TRUE(std::ranges::equal(board.memory(0x82000000, image.segment.size()), image.segment));
}

} // namespace

TEST(RealKernel, ArrivesByteForByteFromEachEncoder) {
    const Bytes kernel = toolchain_libraries();
    ASSERT_GT(kernel.size(), 4'000'000U);

    expect_boot(build(kernel_argument("kernel", kernel)), kernel, transcript::success);
    for (const char* encoder :
         {R"(lzma_alone e "$in" "$out" -eos)", R"(lzma_alone e "$in" "$out" -lc8 -lp4 -pb4)",
          R"(xz --format=lzma <"$in" >"$out")"}) {
        SCOPED_TRACE(encoder);
        const Bytes payload = compress(kernel, encoder);
        expect_boot(build(payload_argument("payload", payload)), kernel, transcript::success);
    }
}

TEST(RealKernel, MayFillTheRegionWithItsSizeStatedOrNot) {
    const Bytes kernel = numbered_pages(largest_kernel);
    expect_boot(build(kernel_argument("kernel", kernel)), kernel, transcript::success);
    expect_boot(link_payload(compress(kernel, fast_xz)), kernel, transcript::success);
}

TEST(RealKernel, OneByteMoreIsADataErrorThatSparesTheLoader) {
    Bytes kernel = numbered_pages(largest_kernel + 1); // the extra byte is a literal
    expect_boot(link_payload(compress(kernel, fast_xz)), kernel, transcript::data_error);

    kernel.back() = kernel[largest_kernel - 1]; // now it is the end of a match
    expect_boot(link_payload(compress(kernel, fast_xz)), kernel, transcript::data_error);
}

TEST(RealKernel, FillingTheRegionDoesNotStandInForAMarker) {
    const Bytes kernel = numbered_pages(largest_kernel);
    Bytes payload = compress(kernel, R"(lzma_alone e "$in" "$out" -a0 -d16)");
    std::fill_n(payload.begin() + 5, 8, 0xff);
    expect_boot(link_payload(payload), kernel, transcript::data_error);
}
