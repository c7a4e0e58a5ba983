// Every truncation and every single-bit flip of one payload, through the whole of boot_main.
// The host machine sees to it that no stray read or write goes unnoticed.
#include "tests/host/host_machine.h"
#include "tests/support/stream_builder.h"
#include "tests/support/transcripts.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Every kind of symbol, length and distance, and enough of them that the SDK takes both its fast
// path and the careful one for the last 20 bytes.
StreamBuilder sample() {
    StreamBuilder stream;
    stream.literals("A wrong byte costs them a board. ");
    for (uint32_t i = 1; i <= 16; ++i) {
        stream.match(stream.text().size() / i, 1 + i * i);
        stream.literals(std::to_string(i * 7919)).short_repeat().long_repeat(2 * i);
    }
    return stream;
}

std::vector<Bytes> sample_payloads() {
    return {sample().payload(sample().text().size()), sample().end_marker().payload(~uint64_t{0})};
}

} // namespace

TEST(Damage, NoTruncationBoots) {
    for (Bytes payload : sample_payloads()) {
        const HostBoot whole = boot_on_host(payload);
        ASSERT_TRUE(whole.entered_kernel && whole.region.starts_with(sample().text()));

        while (!payload.empty()) {
            payload.pop_back();
            const HostBoot boot = boot_on_host(payload);
            EXPECT_FALSE(boot.entered_kernel) << payload.size();
            EXPECT_EQ(boot.console,
                      payload.size() < 13 ? transcript::properties_error : transcript::data_error)
                << payload.size();
        }
    }
}

TEST(Damage, EveryBitFlipEndsInOneOfTheThreeOutcomes) {
    std::set<std::pair<bool, std::string>> outcomes;
    for (const Bytes& payload : sample_payloads()) {
        for (size_t bit = 0; bit < 8 * payload.size(); ++bit) {
            Bytes damaged = payload;
            damaged[bit / 8] ^= 1U << (bit % 8);
            const HostBoot boot = boot_on_host(damaged);
            outcomes.emplace(boot.entered_kernel, boot.console);
        }
    }
    EXPECT_EQ(outcomes, (decltype(outcomes){{true, transcript::success},
                                            {false, transcript::properties_error},
                                            {false, transcript::data_error}}));
}
