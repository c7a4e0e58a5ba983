/*
 * Turns a number into padded text in the caller's buffer, working from the last character to the
 * first and reversing at the end.
 */
#include "console/format_number.h"

static char digit_character(uint32_t digit, uint32_t upper) {
    if (digit < 10)
        return static_cast<char>('0' + digit);
    return static_cast<char>((upper ? 'A' : 'a') + (digit - 10));
}

static void reverse(char* buf, int32_t length) {
    for (int32_t low = 0, high = length - 1; low < high; ++low, --high) {
        const char swapped = buf[low];
        buf[low] = buf[high];
        buf[high] = swapped;
    }
}

// Division yields the last digit first, so the field is built backwards and then turned round.
int32_t format_number(char* buf, uint32_t value, uint32_t base, uint32_t negative, int32_t width,
                      uint32_t left, char pad, uint32_t upper) {
    int32_t length = 0;
    // A value of 0 still yields one digit.
    do {
        buf[length++] = digit_character(value % base, upper);
        value /= base;
    } while (value != 0);

    if (negative) {
        // One place is kept for the sign: 42 at width 6 goes in as 24000- and comes out as -00042.
        while (!left && pad == '0' && length + 1 < width)
            buf[length++] = '0';
        buf[length++] = '-';
    }

    const int32_t text_length = length;
    while (length < width)
        buf[length++] = left ? ' ' : pad;

    // Left-justified, the spaces are already at the end and stay there.
    reverse(buf, left ? text_length : length);
    return length;
}
