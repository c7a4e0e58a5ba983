/*
 * Prints a format with its arguments through console_write, piece by piece. lp_Print alternates
 * between a run of plain text and a conversion: take_style reads the flags, then write_number or
 * write_text builds the field in lp_Print's buffer and writes it. Runs and fields alike may have
 * at most field_limit characters; a longer one prints a fatal message and hangs.
 */
#include "console/formatter.h"

#include "console/format_number.h"
#include "console/halt.h"
#include "console/write.h"

// The linker script places these two by name.
inline constexpr char end_of_output[4] = {};
inline constexpr char msg_formatter_fatal[] = "fatal error in lp_Print!";

constexpr int32_t field_limit = 256;

// What stands between a % and its conversion character.
struct Style {
    bool left;
    char pad;
    // 0 if the format gives none.
    int32_t width;
};

static void halt_if_too_long(int32_t length) {
    if (length > field_limit) {
        console_write(0, msg_formatter_fatal, sizeof msg_formatter_fatal - 1);
        hang_forever();
    }
}

// The number of bytes before the first `stop` or NUL.
static int32_t length_before(const char* text, char stop) {
    int32_t length = 0;
    while (text[length] != stop && text[length] != '\0')
        ++length;
    return length;
}

// Each take function moves `format` past what it finds there.

static bool take(const char*& format, char wanted) {
    if (*format != wanted)
        return false;
    ++format;
    return true;
}

// The sum is unsigned, so too many digits wrap instead of overflowing. A result past INT32_MAX
// becomes a negative width, which pads nothing.
static int32_t take_number(const char*& format) {
    uint32_t number = 0;
    while (*format >= '0' && *format <= '9')
        number = number * 10 + static_cast<uint32_t>(*format++ - '0');
    return static_cast<int32_t>(number);
}

// The order is fixed: an l counts only directly after the %, and - comes before 0. A precision is
// read past and dropped, so %.3d prints every digit.
static Style take_style(const char*& format) {
    take(format, 'l');
    const bool left = take(format, '-');
    const char pad = take(format, '0') ? '0' : ' ';
    const int32_t width = take_number(format);
    if (take(format, '.'))
        take_number(format);
    return {left, pad, width};
}

// The base of a number conversion, or 0 for any other character.
static uint32_t base_of(char conversion) {
    if (conversion == 'b')
        return 2;
    if (conversion == 'o' || conversion == 'O')
        return 8;
    if (conversion == 'd' || conversion == 'D' || conversion == 'u' || conversion == 'U')
        return 10;
    if (conversion == 'x' || conversion == 'X')
        return 16;
    return 0;
}

static void write_number(char* field, const Style& style, char conversion, uint32_t value) {
    halt_if_too_long(style.width); // the digits alone always fit

    const bool is_signed = conversion == 'd' || conversion == 'D';
    const bool negative = is_signed && static_cast<int32_t>(value) < 0;
    // Negating the unsigned value is exact even for 0x80000000, whose magnitude 2147483648 has no
    // int32_t.
    const int32_t length =
        format_number(field, negative ? -value : value, base_of(conversion), negative, style.width,
                      style.left, style.pad, conversion == 'X');
    console_write(0, field, length);
}

static void write_text(char* field, const Style& style, const char* text, int32_t text_length) {
    const int32_t length = style.width > text_length ? style.width : text_length;
    halt_if_too_long(length);

    // For abc in %5s, length is 5 and start is 2, so two spaces come first. style.pad is not used:
    // text is filled with spaces even after a 0 flag.
    const int32_t start = style.left ? 0 : length - text_length;
    for (int32_t i = 0; i < length; ++i)
        field[i] = i >= start && i < start + text_length ? text[i - start] : ' ';
    console_write(0, field, length);
}

void lp_Print(const char* format, va_list arguments) {
    char field[field_limit];

    for (;;) {
        const int32_t run_length = length_before(format, '%');
        halt_if_too_long(run_length);
        console_write(0, format, run_length);
        format += run_length;
        if (!take(format, '%'))
            break;

        const Style style = take_style(format);
        if (*format == '\0')
            continue; // the format ends inside a conversion, which writes nothing

        // Each number is taken as 32 bits, with or without an l.
        if (base_of(*format) != 0) {
            write_number(field, style, *format, va_arg(arguments, uint32_t));
        } else if (*format == 'c') {
            const char character = static_cast<char>(va_arg(arguments, uint32_t));
            write_text(field, style, &character, 1);
        } else if (*format == 's') {
            const char* text = va_arg(arguments, const char*);
            write_text(field, style, text, length_before(text, '\0'));
        } else {
            // Any other character stands for itself and takes no argument, so %% writes one %.
            console_write(0, format, 1);
        }
        ++format;
    }

    // This byte follows each call's text, even when the format is empty.
    console_write(0, end_of_output, 1);
}
