// Writes an LZMA stream symbol by symbol, and so also streams that no encoder would write.
// Its properties are lc 0, lp 0 and pb 0.
#pragma once

#include "wrapper/files.h"

#include <map>
#include <string_view>

// A payload: the 13-byte header, with a dictionary size of 0, and then `data`.
Bytes make_payload(uint64_t size, const Bytes& data, uint8_t properties = 0);

class StreamBuilder {
public:
    StreamBuilder& literals(std::string_view text);
    StreamBuilder& match(uint32_t distance, uint32_t length); // distance 1 is the last byte
    StreamBuilder& short_repeat();                            // one byte, from the last distance
    StreamBuilder& long_repeat(uint32_t length);              // from the last distance
    StreamBuilder& end_marker();

    // The range-coded data: just the bytes that a decoder needs, that of its final test included.
    [[nodiscard]] const Bytes& data() const { return low_; }
    [[nodiscard]] Bytes payload(uint64_t size) const { return make_payload(size, low_); }

    // Whether the last byte of data() is there for the final test alone.
    [[nodiscard]] bool final_test_needs_a_byte() const { return just_shifted_; }

    // What the symbols so far stand for.
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void put_literal(uint8_t byte);
    void put_repeat(bool is_long);
    void put_length(const std::string& coder, uint32_t length);
    void put_distance(uint32_t distance, uint32_t length);
    void put_tree(const std::string& model, uint32_t bits, uint32_t value);
    void put_reversed_tree(const std::string& model, uint32_t bits, uint32_t value);
    void put_bit(const std::string& model, uint32_t context, bool bit);
    void narrow(uint32_t offset, uint32_t range);
    [[nodiscard]] uint8_t last_distance_byte() const;
    void copy(uint32_t length);

    Bytes low_ = Bytes(5); // the interval's low end, as one big-endian number
    uint32_t range_ = 0xffffffff;
    bool just_shifted_ = false;
    std::map<std::pair<std::string, uint32_t>, uint32_t> probabilities_;

    uint32_t state_ = 0;
    uint32_t last_distance_ = 1;
    std::string text_;
};
