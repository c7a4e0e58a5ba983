#include "wrapper/inputs.h"

#include "wrapper/payload_format.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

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

void warn(const Path& name, const std::string& problem) {
    std::cerr << "warning: " << name.string() << ": " << problem
              << "; if this is a raw kernel, pass it as KERNEL=\n";
}

} // namespace

Bytes read_kernel(const Path& file) {
    const uint64_t length = file_length(file);
    if (length == 0)
        throw FileError(file, "the kernel is empty: 0 bytes, below the minimum of 1");
    if (length > REGION_LIMIT)
        throw FileError(file, "the kernel is " + above_limit(length));
    return read_file(file);
}

Bytes read_payload(const Path& file, const Path& name, uint64_t loader_length) {
    const uint64_t length = file_length(file);
    if (length < payload_header_size)
        throw FileError(name, "the payload is " + std::to_string(length) + " bytes, below the " +
                                  std::to_string(payload_header_size) + " of an LZMA header");

    const uint64_t block_length = image_block_length(loader_length + length);
    if (block_length > REGION_LIMIT)
        throw FileError(name, "the image block (loader, payload and reserve) would be " +
                                  above_limit(block_length));

    Bytes payload = read_file(file);
    const uint32_t size = declared_size(payload);
    if (!size_valid(size))
        throw FileError(name, "the payload declares a kernel of " + above_limit(size));

    if (!properties_valid(payload[0]))
        warn(name, "the properties byte is " + std::to_string(payload[0]) +
                       ", and the loader will halt on " + std::to_string(properties_values) +
                       " or more");
    else if (size == 0)
        warn(name, "the declared size is 0, so the loader will decode nothing");
    return payload;
}
