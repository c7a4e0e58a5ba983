#include "console/write.h"

#include "console/uart.h"

void console_write(uint32_t /*ignored*/, const char* text, int32_t length) {
    if (length == 1 && text[0] == '\0')
        return;

    for (int32_t i = 0; i < length; ++i) {
        uart_put_char(static_cast<uint8_t>(text[i]));
        if (text[i] == '\n')
            uart_put_char('\r');
    }
}
