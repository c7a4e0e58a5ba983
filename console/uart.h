#pragma once

#include <stdint.h>

// Sends bits 7..0 of `character`, with the line settings that the boot firmware made.
//
// The transmitter is empty on return, so a jump or a halt that follows cuts nothing off.
// There is no time-out: with a UART that never drains, this never returns.
void uart_put_char(uint32_t character);
