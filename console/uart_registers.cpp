#include "console/uart_registers.h"

uint32_t uart_read_lsr() {
    return *reinterpret_cast<volatile uint32_t*>(LSR);
}

void uart_write_thr(uint32_t value) {
    *reinterpret_cast<volatile uint32_t*>(THR) = value;
}
