#include "wrapper/inputs.h"

#include "wrapper/payload_format.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

using namespace std::string_view_literals;

// The files most often given by mistake.
constexpr struct {
    std::string_view magic;
    const char* kind;
    const char* remedy;
} wrong_kinds[] = {
    {"\177ELF"sv, "an ELF file", "convert it with objcopy -O binary"},
    {"\037\213"sv, "a gzip file", "unpack it with gzip -d"},
    {"\3757zXZ\0"sv, "an xz file", "unpack it with xz -d"},
};

// Returns what to tell the owner of `file`, if it begins like one of those.
std::optional<std::string> wrong_kind(const Path& file) {
    for (const auto& [magic, kind, remedy] : wrong_kinds) {
        std::string start(magic.size(), '\0');
        std::ifstream in(file, std::ios::binary);
        if (in.read(start.data(), std::ssize(start)) && start == magic)
            return std::string("this looks like ") + kind + "; " + remedy +
                   ", and pass the raw kernel as KERNEL=";
    }
    return std::nullopt;
}

std::string figure(uint64_t bytes) {
    std::ostringstream text;
    text << bytes << " bytes (0x" << std::hex << std::setfill('0') << std::setw(8) << bytes << ")";
    return text.str();
}

std::string above_limit(uint64_t bytes) {
    return figure(bytes) + ", above the limit of " + figure(REGION_LIMIT);
}

uint64_t image_block_length(uint64_t raw_image_length) {
    const uint64_t lines = (raw_image_length + CACHE_LINE_SIZE - 1) / CACHE_LINE_SIZE;
    return lines * CACHE_LINE_SIZE + RESERVE_SIZE;
}

uint32_t declared_size(const Bytes& payload) {
    uint32_t size = 0;
    for (uint32_t i = 0; i < sizeof size; ++i)
        size |= uint32_t{payload[payload_size_offset + i]} << (8 * i);
    return size;
}

// The figures of a file of the wrong kind would tell its owner nothing.
FileError refusal(const Path& name, const std::string& problem) {
    return {name, wrong_kind(name).value_or(problem)};
}

void warn(const Path& name, const std::string& problem) {
    std::cerr << "warning: " << name.string() << ": " << problem << '\n';
}

} // namespace

Bytes read_kernel(const Path& file) {
    const uint64_t length = file_length(file);
    if (length == 0)
        throw refusal(file, "the kernel is empty: 0 bytes, below the minimum of 1");
    if (length > REGION_LIMIT)
        throw refusal(file, "the kernel is " + above_limit(length));
    return read_file(file);
}

Bytes read_payload(const Path& file, const Path& name, uint64_t loader_length) {
    const uint64_t length = file_length(file);
    if (length < payload_header_size)
        throw refusal(name, "the payload is " + std::to_string(length) + " bytes, below the " +
                                std::to_string(payload_header_size) + " of an LZMA header");

    const uint64_t block_length = image_block_length(loader_length + length);
    if (block_length > REGION_LIMIT)
        throw refusal(name, "the image block (loader, payload and reserve) would be " +
                                above_limit(block_length));

    Bytes payload = read_file(file);
    const uint32_t size = declared_size(payload);
    if (!size_valid(size))
        throw refusal(name, "the payload declares a kernel of " + above_limit(size));

    const std::string if_raw = "; if this is a raw kernel, pass it as KERNEL=";
    if (const auto advice = wrong_kind(name))
        warn(name, *advice);
    else if (!properties_valid(payload[0]))
        warn(name, "the properties byte is " + std::to_string(payload[0]) +
                       ", and the loader will halt on " + std::to_string(properties_values) +
                       " or more" + if_raw);
    else if (size == 0)
        warn(name, "the declared size is 0, so the loader will decode nothing" + if_raw);
    return payload;
}
