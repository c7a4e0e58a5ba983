// The command behind `make run`: its two streams and its exit status.
#include "tests/image/workshop.h"
#include "tests/support/stream_builder.h"
#include "tests/support/transcripts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const std::string endless_loop = "1: nop; b 1b; nop";

// The shell that runs the command expands RUN_BOARD from the environment, and the double quotes
// keep a path with blanks in one piece.
Finished run_board(const Path& file) {
    return shell("\"$RUN_BOARD\" " + word(file));
}

// With noreorder the assembler leaves branch delay slots to the source, hence the nop after each
// branch. Quoting by word() also keeps the shell from expanding register names such as $t0.
Bytes assemble(const std::string& source) {
    const Path object = scratch("code.o");
    output_of("echo " + word(".set noreorder; " + source) + " | ${CROSS_COMPILE}as -mips32r2 -o " +
              word(object));
    return text_section(object);
}

void expect_end(const Finished& run, int status, const std::string& remark) {
    EXPECT_EQ(run.status, status) << run.err;
    expect_mentions(run.err, {remark});
}

} // namespace

TEST(RunBoard, BootsTheDemoKernel) {
    build();
    const Finished run = run_board(built("boot.elf"));
    const std::string arguments = "a0=00000002 a1=83f00000 a2=83f00100 a3=04000000";
    // The arguments must appear twice: on the console, printed by the kernel itself, and in the
    // command's own remarks on the error stream.
    EXPECT_EQ(run.out, transcript::success + "Demo kernel: " + arguments + "\n\r");
    expect_end(run, 0, "kernel entered at 80001000");
    expect_end(run, 0, arguments);
    expect_end(run, 0, "the kernel halted");
}

TEST(RunBoard, ExitsWith0HoweverTheKernelEnds) {
    // Each of these kernels is entered before it ends, and that alone decides the status. The
    // second one stores to 0xbe100000.
    for (const auto& [source, remark] : {std::pair<std::string, std::string>{"wait", "halted"},
                                         {"lui $t0, 0xbe10; sw $0, 0($t0)", "nothing at"},
                                         {endless_loop, "budget"}}) {
        build(kernel_argument("kernel", assemble(source)));
        expect_end(run_board(built("boot.elf")), 0, remark);
    }
}

TEST(RunBoard, ExitsWith1WhenTheLoaderHalts) {
    link_payload(make_payload(1, {}));
    const Finished run = run_board(built("boot.elf"));
    EXPECT_EQ(run.out, transcript::data_error);
    expect_end(run, 1, "the loader halted");
}

TEST(RunBoard, ExitsWith2OnAFaultOrNoOutcome) {
    build();
    // The messages name physical addresses: 0xbe000000 + 0xc00 is reported as 1e000c00, without
    // the top three bits.
    for (const auto& [source, remark] :
         {std::pair<std::string, std::string>{"syscall", "exception"},
          {"lui $t0, 0xbe00; sb $0, 0xc00($t0)", "no 1-byte register to write at 1e000c00"},
          {"lui $t0, 0xbe00; lw $t0, 0xc04($t0)", "no 4-byte register to read at 1e000c04"},
          {"nop; " + endless_loop, "budget"}}) {
        Bytes file = read_file(built("boot.elf"));
        // The raw image starts at offset 0x1000 of the file and is entered at its first byte, so
        // this code runs in place of the loader's. The headers and the file's length stay as they
        // were.
        std::ranges::copy(assemble(source), file.begin() + 0x1000);
        expect_end(run_board(scratch("altered.elf", file)), 2, remark);
    }
}

TEST(RunBoard, ExitsWith2OnAFileThatIsNoBootImage) {
    build();
    Bytes cut_short = read_file(built("boot.elf"));
    // This keeps the headers whole but only 0x100 bytes of the segment, less than the program
    // header states.
    cut_short.resize(0x1100);

    // This call of scratch() only forms a path and creates no file.
    expect_end(run_board(scratch("nowhere")), 2, "cannot read");
    for (const Path& file :
         {built("loader.bin"), built("loader.elf"), Path("/bin/sh"), scratch("cut.elf", cut_short)})
        expect_end(run_board(file), 2, file.string() + ": not a boot image");
}
