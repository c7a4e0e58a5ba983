#pragma once

// Prints `format`, with one further argument for each conversion; console/formatter.h gives the
// conversions and their limit. Every byte has left the UART on return.
void console_printf(const char* format, ...);
