/*
 * Checks an ELF file one condition at a time and copies out its only segment. Each test comes
 * before the code that relies on it, and the first to fail throws.
 */
#include "board/boot_image.h"

#include <cstring>
#include <elf.h>

BootImage read_boot_image(const Path& file) {
    const Bytes contents = read_file(file);
    const auto require = [&](bool condition, const std::string& otherwise) {
        if (!condition)
            throw FileError(file, "not a boot image: " + otherwise);
    };
    const auto bytes_at = [&](size_t offset, size_t length) {
        require(offset + length <= contents.size(), "it is cut short");
        return contents.data() + offset;
    };

    require(contents.size() >= SELFMAG && std::memcmp(contents.data(), ELFMAG, SELFMAG) == 0,
            "it is no ELF file");
    Elf32_Ehdr header;
    std::memcpy(&header, bytes_at(0, sizeof header), sizeof header);
    require(header.e_ident[EI_CLASS] == ELFCLASS32 && header.e_ident[EI_DATA] == ELFDATA2LSB &&
                header.e_machine == EM_MIPS && header.e_type == ET_EXEC,
            "it is no little-endian MIPS32 executable");
    require(header.e_phnum == 1, "it has " + std::to_string(header.e_phnum) + " segments, not 1");

    Elf32_Phdr segment;
    std::memcpy(&segment, bytes_at(header.e_phoff, sizeof segment), sizeof segment);
    require(segment.p_type == PT_LOAD, "its segment is not loadable");
    // Unsigned subtraction tests both ends: an entry 0x1000 below the segment wraps to 0xfffff000,
    // far beyond its size. An empty segment fails for any entry.
    require(header.e_entry - segment.p_paddr < segment.p_filesz,
            "its entry lies outside its segment");

    // Only the bytes in the file are taken; p_memsz is not looked at.
    const uint8_t* first = bytes_at(segment.p_offset, segment.p_filesz);
    return {Bytes(first, first + segment.p_filesz), segment.p_paddr, header.e_entry};
}
