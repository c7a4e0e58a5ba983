#include "tests/support/stream_builder.h"

#include <algorithm>
#include <bit>

constexpr uint32_t first_state_after_copy = 7; // the states below it follow a literal

Bytes make_payload(uint64_t size, const Bytes& data, uint8_t properties) {
    Bytes payload = {properties, 0, 0, 0, 0};
    for (int shift = 0; shift < 64; shift += 8)
        payload.push_back(static_cast<uint8_t>(size >> shift));
    payload.insert(payload.end(), data.begin(), data.end());
    return payload;
}

StreamBuilder& StreamBuilder::literals(std::string_view text) {
    for (const char character : text) {
        put_bit("is match", state_, false);
        put_literal(character);
        text_ += character;
        state_ -= std::min(state_, state_ < 10 ? 3U : 6U);
    }
    return *this;
}

StreamBuilder& StreamBuilder::match(uint32_t distance, uint32_t length) {
    put_bit("is match", state_, true);
    put_bit("is repeat", state_, false);
    put_length("match", length);
    put_distance(distance, length);
    last_distance_ = distance;
    copy(length);
    state_ = state_ < first_state_after_copy ? 7 : 10;
    return *this;
}

StreamBuilder& StreamBuilder::short_repeat() {
    put_repeat(false);
    copy(1);
    state_ = state_ < first_state_after_copy ? 9 : 11;
    return *this;
}

StreamBuilder& StreamBuilder::long_repeat(uint32_t length) {
    put_repeat(true);
    put_length("repeat", length);
    copy(length);
    state_ = state_ < first_state_after_copy ? 8 : 11;
    return *this;
}

// Distances are coded less one, so 0 becomes the marker's 0xffffffff.
StreamBuilder& StreamBuilder::end_marker() {
    return match(0, 2);
}

// After a copy, the byte that it would have copied next is context, for as long as it agrees.
void StreamBuilder::put_literal(uint8_t byte) {
    bool agrees = state_ >= first_state_after_copy;
    for (uint32_t i = 8, node = 1; i-- > 0;) {
        const bool bit = (byte >> i) & 1;
        const bool expected = (last_distance_byte() >> i) & 1;
        put_bit(agrees ? "literal after " + std::to_string(expected) : "literal", node, bit);
        agrees = agrees && bit == expected;
        node = node * 2 + bit;
    }
}

void StreamBuilder::put_repeat(bool is_long) {
    put_bit("is match", state_, true);
    put_bit("is repeat", state_, true);
    put_bit("is an older distance", state_, false);
    put_bit("is long", state_, is_long);
}

void StreamBuilder::put_length(const std::string& coder, uint32_t length) {
    put_bit(coder + " choice", 0, length >= 10);
    if (length >= 10)
        put_bit(coder + " choice", 1, length >= 18);

    if (length < 10)
        put_tree(coder + " low", 3, length - 2);
    else if (length < 18)
        put_tree(coder + " middle", 3, length - 10);
    else
        put_tree(coder + " high", 8, length - 18);
}

// A slot gives the value's width and top two bits; the other bits follow it.
void StreamBuilder::put_distance(uint32_t distance, uint32_t length) {
    const uint32_t value = distance - 1;
    const uint32_t other_bits = value < 4 ? 0 : std::bit_width(value) - 2;
    const uint32_t slot = 2 * other_bits + (value >> other_bits);
    put_tree("slot for length " + std::to_string(std::min(length, 5U)), 6, slot);

    if (slot < 14) {
        put_reversed_tree("bits of slot " + std::to_string(slot), other_bits, value);
        return;
    }
    for (uint32_t i = other_bits; i-- > 4;)
        narrow((value >> i) & 1 ? range_ / 2 : 0, range_ / 2);
    put_reversed_tree("align", 4, value);
}

void StreamBuilder::put_tree(const std::string& model, uint32_t bits, uint32_t value) {
    const uint32_t path = (1U << bits) | value;
    for (uint32_t i = bits; i-- > 0;)
        put_bit(model, path >> (i + 1), (path >> i) & 1);
}

void StreamBuilder::put_reversed_tree(const std::string& model, uint32_t bits, uint32_t value) {
    uint32_t reversed = 0;
    for (uint32_t i = 0; i < bits; ++i)
        reversed = reversed * 2 + ((value >> i) & 1);
    put_tree(model, bits, reversed);
}

void StreamBuilder::put_bit(const std::string& model, uint32_t context, bool bit) {
    uint32_t& probability = probabilities_.try_emplace({model, context}, 1024).first->second;
    const uint32_t bound = (range_ >> 11) * probability;
    if (bit) {
        narrow(bound, range_ - bound);
        probability -= probability >> 5;
    } else {
        narrow(0, bound);
        probability += (2048 - probability) >> 5;
    }
}

void StreamBuilder::narrow(uint32_t offset, uint32_t range) {
    uint64_t carry = offset;
    for (auto byte = low_.rbegin(); carry != 0; ++byte, carry >>= 8) {
        carry += *byte;
        *byte = static_cast<uint8_t>(carry);
    }

    just_shifted_ = range < (1U << 24);
    range_ = just_shifted_ ? range << 8 : range;
    if (just_shifted_)
        low_.push_back(0);
}

uint8_t StreamBuilder::last_distance_byte() const {
    const size_t position = text_.size() - last_distance_;
    return position < text_.size() ? text_[position] : 0;
}

// A copy from before the first byte, or a marker, stands for nothing.
void StreamBuilder::copy(uint32_t length) {
    if (last_distance_ == 0 || last_distance_ > text_.size())
        return;
    while (length-- > 0)
        text_ += static_cast<char>(last_distance_byte());
}
