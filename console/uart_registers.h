// The console's only contact with the hardware: two registers of the MT7621's 16550 UART.
#pragma once

#include <stdint.h>

inline constexpr uint32_t uart_base = 0xbe000c00; // in KSEG1, so no access is cached
inline constexpr uint32_t THR = uart_base + 0x00; // transmit holding register
inline constexpr uint32_t LSR = uart_base + 0x14; // line status register

inline constexpr uint32_t TEMT = 0x40; // in LSR: the last byte has completely left the line

// One 32-bit load of LSR.
[[nodiscard]] uint32_t uart_read_lsr();

// One 32-bit store to THR, of which the UART sends bits 7..0.
void uart_write_thr(uint32_t value);
