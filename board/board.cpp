/*
 * Runs a MIPS32 image on Unicorn with 64 MiB of RAM and a UART, and decides when each run ends.
 * The constructor fills RAM, copies the segment in, connects the devices and sets the registers.
 * run then starts the emulation at block_, and control comes back through callbacks: enter_block
 * counts instructions and tests for arrival, a halt or a spent budget, while the device callbacks
 * pass accesses to the UART with that count as its clock. Whichever finds a reason to end records
 * it in stop_, which run returns.
 */
#include "board/board.h"

#include <algorithm>
#include <cstring>
#include <unicorn/unicorn.h>

namespace {

constexpr uint32_t page_size = 0x1000;
constexpr uint32_t uart_page = Uart::thr_address & ~(page_size - 1);
constexpr uint32_t branch_to_itself = 0x1000ffff;
constexpr uint64_t kernel_budget = 20'000'000;

// A byte of payload holds fewer than 400 coded bits, each of some 20 instructions, and no byte of
// kernel costs 512. The constant covers a whole region's worth of copies and cache lines.
uint64_t loader_budget(uint64_t image_length) {
    return 300'000'000 + std::min(8'000 * image_length, uint64_t{512} * REGION_LIMIT);
}

// What RAM holds at `address` before anything is loaded. None of its bytes is 0.
uint32_t power_on_word(uint32_t address) {
    return (address * 0x9e3779b1) | 0x01010101;
}

void check(uc_err error) {
    if (error != UC_ERR_OK)
        throw std::runtime_error(std::string("the emulator failed: ") + uc_strerror(error));
}

uc_engine* open_cpu() {
    uc_engine* cpu = nullptr;
    check(uc_open(UC_ARCH_MIPS, UC_MODE_MIPS32, &cpu));
    return cpu;
}

void close_cpu(uc_engine* cpu) {
    uc_close(cpu);
}

uint32_t read_register(uc_engine* cpu, int id) {
    uint32_t value = 0;
    check(uc_reg_read(cpu, id, &value));
    return value;
}

// `callback` is a lambda without captures, which gets `board` as its last argument.
void add_hook(uc_engine* cpu, int type, Board* board, auto callback) {
    uc_hook hook = 0;
    // A begin of 1 above an end of 0 makes the hook apply to every address.
    check(uc_hook_add(cpu, &hook, type, reinterpret_cast<void*>(+callback), board, 1, 0));
}

bool in_ram(uint32_t address, size_t length) {
    // The first test keeps the subtraction from wrapping. Four bytes at 0x83fffffc still fit:
    // 0x03fffffc + 4 equals ram_size.
    return address >= Board::ram_start && address - Board::ram_start + length <= Board::ram_size;
}

} // namespace

std::string hex(uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

// ram_ is declared before cpu_ and so destroyed after it; Unicorn works directly in that memory
// until it is closed.
Board::Board(const BootImage& image, std::ostream& console, const Firmware& firmware)
    : ram_(ram_size / 4), uart_(console), cpu_(open_cpu(), close_cpu),
      loader_budget_(loader_budget(image.segment.size())), block_(image.entry) {
    if (!in_ram(image.address, image.segment.size()))
        throw std::runtime_error("the segment at " + hex(image.address) + " doesn't fit in RAM");

    for (uint32_t i = 0; i < ram_.size(); ++i)
        ram_[i] = power_on_word(ram_start + 4 * i);
    std::ranges::copy(image.segment,
                      reinterpret_cast<uint8_t*>(ram_.data()) + (image.address - ram_start));

    // Unicorn accepts a model only before the engine is initialised, which the mappings and
    // register writes below bring about.
    check(uc_ctl_set_cpu_model(cpu_.get(), UC_CPU_MIPS32_24KC));
    connect_devices();

    for (int i = 0; i < 4; ++i)
        check(uc_reg_write(cpu_.get(), UC_MIPS_REG_A0 + i, &firmware.arguments[i]));
    check(uc_reg_write(cpu_.get(), UC_MIPS_REG_CP0_STATUS, &firmware.status));
}

// Unicorn translates KSEG0 and KSEG1 itself, so RAM and the UART go at physical addresses.
void Board::connect_devices() {
    check(uc_mem_map_ptr(cpu_.get(), 0, ram_size, UC_PROT_ALL, ram_.data()));

    const auto read = [](uc_engine*, uint64_t offset, unsigned size, void* board) -> uint64_t {
        return static_cast<Board*>(board)->read_device(uart_page + offset, size);
    };
    const auto write = [](uc_engine*, uint64_t offset, unsigned size, uint64_t value, void* board) {
        static_cast<Board*>(board)->write_device(uart_page + offset, size, value);
    };
    check(uc_mmio_map(cpu_.get(), uart_page, page_size, read, this, write, this));

    add_hook(cpu_.get(), UC_HOOK_BLOCK, this,
             [](uc_engine*, uint64_t address, uint32_t length, Board* board) {
                 board->enter_block(address, length);
             });
    // Returning false makes uc_emu_start fail as well; run hands that error to stop_at_fault,
    // which keeps the address recorded here.
    add_hook(cpu_.get(), UC_HOOK_MEM_UNMAPPED, this,
             [](uc_engine*, uc_mem_type, uint64_t address, int, int64_t, Board* board) {
                 board->stop_at_fault("the board has nothing at " + hex(address));
                 return false;
             });
}

// Each call adds a hook, and every hook calls the current watcher_, so after a second call it
// would run twice per instruction.
void Board::watch(std::function<void(uint32_t)> watcher) {
    watcher_ = std::move(watcher);
    add_hook(cpu_.get(), UC_HOOK_CODE, this,
             [](uc_engine*, uint64_t pc, uint32_t, Board* board) { board->watcher_(pc); });
}

Stop Board::run_loader(uint32_t address) {
    return run(address, loader_budget_);
}

Stop Board::run_kernel() {
    return run(std::nullopt, kernel_budget);
}

Stop Board::run(std::optional<uint32_t> destination, uint64_t budget) {
    destination_ = destination;
    run_start_ = instructions_;
    run_budget_ = budget;
    stop_.reset();

    constexpr uint64_t no_end_address = ~uint64_t{0};
    // The zeros set no limit on time or count, so the budget rests on enter_block. After
    // Stop::arrived, block_ is a block not yet run, and the next run begins there.
    const uc_err error = uc_emu_start(cpu_.get(), block_, no_end_address, 0, 0);
    if (error != UC_ERR_OK)
        stop_at_fault(uc_strerror(error));
    return stop_.value_or(Stop::halted); // only a wait ends the emulation without our asking
}

// A block that we stop at is not executed, and so not counted.
void Board::enter_block(uint32_t address, uint32_t length) {
    if (stop_)
        return;
    // A block is counted whole on entry, so the budget can be overrun by part of a block, and
    // device accesses see the count at the block's end.
    const uint64_t spent = instructions_ - run_start_;
    // This has to be worked out before block_ is overwritten. On a run's first block spent is 0,
    // so resuming at block_ is neither a repeat nor an arrival.
    const bool repeats = address == block_ && spent != 0;
    block_ = address;

    // Any loop of one block repeats, so the word there must also be the branch itself. in_ram
    // keeps word from throwing inside a Unicorn callback.
    if (address == destination_ && spent != 0)
        stop(Stop::arrived);
    else if (repeats && in_ram(address, 4) && word(address) == branch_to_itself)
        stop(Stop::halted);
    else if (spent >= run_budget_)
        stop(Stop::out_of_budget);
    else
        instructions_ += (length + 3) / 4;
}

uint32_t Board::read_device(uint32_t address, unsigned size) {
    if (address == Uart::lsr_address && size == 4)
        return uart_.read_lsr(instructions_);
    stop_at_fault("the board has no " + std::to_string(size) + "-byte register to read at " +
                  hex(address));
    return 0;
}

void Board::write_device(uint32_t address, unsigned size, uint32_t value) {
    if (address == Uart::thr_address && size == 4)
        uart_.write_thr(instructions_, value);
    else
        stop_at_fault("the board has no " + std::to_string(size) + "-byte register to write at " +
                      hex(address));
}

void Board::stop(Stop reason) {
    stop_ = reason;
    uc_emu_stop(cpu_.get());
}

// The first cause is the one to report; Unicorn's own error follows from it.
void Board::stop_at_fault(const std::string& what) {
    if (stop_)
        return;
    fault_ = what;
    stop(Stop::fault);
}

uint32_t Board::reg(unsigned number) const {
    return read_register(cpu_.get(), UC_MIPS_REG_0 + static_cast<int>(number));
}

Arguments Board::arguments() const {
    return {reg(4), reg(5), reg(6), reg(7)};
}

uint32_t Board::status() const {
    return read_register(cpu_.get(), UC_MIPS_REG_CP0_STATUS);
}

std::span<const uint8_t> Board::memory(uint32_t address, size_t length) const {
    if (!in_ram(address, length))
        throw std::out_of_range("no RAM at " + hex(address));
    return {reinterpret_cast<const uint8_t*>(ram_.data()) + (address - ram_start), length};
}

uint32_t Board::word(uint32_t address) const {
    uint32_t value = 0;
    // Copying allows an address that is not a multiple of 4.
    std::memcpy(&value, memory(address, sizeof value).data(), sizeof value);
    return value;
}
