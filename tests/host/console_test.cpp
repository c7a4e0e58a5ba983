#include "console/uart.h"
#include "console/write.h"
#include "tests/host/host_machine.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Uart, WaitsForAnEmptyTransmitterBeforeAndAfterEachByte) {
    reset_uart();
    uart_put_char('a');
    uart_put_char('b');
    EXPECT_EQ(uart_accesses, "--+a--++b--+");
}

TEST(ConsoleWrite, AddsCrAfterLfAndDropsOnlyALoneNul) {
    const struct {
        const char* text;
        int32_t length;
        std::string wire;
    } cases[] = {
        {nullptr, 0, ""},
        {nullptr, -1, ""},
        {"\0", 1, ""},
        {"\0a\0", 3, "\0a\0"s},
        {"\xff!", 1, "\xff"},
        {"\n", 1, "\n\r"},
        {"a\r\n\nb", 5, "a\r\n\r\n\rb"},
    };
    for (const auto& [text, length, wire] : cases) {
        reset_uart();
        console_write(0xdeadbeef, text, length);
        EXPECT_EQ(uart_output, wire);
    }
}
