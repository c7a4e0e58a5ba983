// Boots an image on the emulated board. The UART's bytes go to standard output, and the board's
// own remarks to standard error.
#include "board/board.h"

#include <iostream>

namespace {

// kernel_entered stands whatever the kernel does afterwards; a loader fault, a spent budget and an
// exception all give anything_else.
enum ExitStatus { kernel_entered = 0, loader_halted = 1, anything_else = 2 };

void report_hand_off(const Board& board) {
    const auto [a0, a1, a2, a3] = board.arguments();
    std::cerr << "board: kernel entered at " << hex(board.pc()) << " after " << board.instructions()
              << " instructions\n"
              << "board: a0=" << hex(a0) << " a1=" << hex(a1) << " a2=" << hex(a2)
              << " a3=" << hex(a3) << '\n';
}

// Not for Stop::arrived, which would come out as a spent budget. run_kernel sets no destination
// and so can't return it.
void report_end(const Board& board, const char* program, Stop stop) {
    std::cerr << "board: the " << program;
    if (stop == Stop::halted)
        std::cerr << " halted at " << hex(board.pc()) << '\n';
    else if (stop == Stop::fault)
        std::cerr << " met a fault near " << hex(board.pc()) << ": " << board.fault() << '\n';
    else
        std::cerr << " used up its budget of instructions near " << hex(board.pc()) << '\n';
}

ExitStatus boot(const Path& file) {
    Board board(read_boot_image(file), std::cout);

    const Stop stop = board.run_loader();
    if (stop != Stop::arrived) {
        report_end(board, "loader", stop);
        return stop == Stop::halted ? loader_halted : anything_else;
    }

    // This must come before run_kernel, since the kernel may change the registers that it prints.
    report_hand_off(board);
    // run_kernel is done before report_end starts, so the pc and the fault printed are those of
    // the kernel's end.
    report_end(board, "kernel", board.run_kernel());
    return kernel_entered;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("usage: run-board BOOT_IMAGE");
    return boot(argv[1]);
} catch (const std::exception& error) {
    std::cerr << "board: " << error.what() << '\n';
    return anything_else;
}
