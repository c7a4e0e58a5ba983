#include "console/uart.h"

#include "console/uart_registers.h"

static void wait_until_empty() {
    while ((uart_read_lsr() & TEMT) == 0) {
    }
}

void uart_put_char(uint32_t character) {
    wait_until_empty(); // the boot firmware's last byte may still be on the line
    uart_write_thr(character);
    wait_until_empty();
}
