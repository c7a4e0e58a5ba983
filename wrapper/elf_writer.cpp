// The file, in order: ELF header, program header, zeros up to 0x1000, .text, .symtab, .strtab,
// .shstrtab, section headers. It is written here so that no byte depends on the linker's release.
#include "wrapper/elf_writer.h"

#include "wrapper/layout.h"

#include <bit>
#include <cstring>
#include <elf.h>

static_assert(std::endian::native == std::endian::little, "structures are written as they lie");

namespace {

constexpr uint32_t page_size = 0x1000;
constexpr uint32_t first_global_symbol = 2;

enum Section : uint16_t { no_section, text, symtab, strtab, shstrtab, section_count };

// Adds `name` to a string table and returns its offset there.
uint32_t add_name(std::string& table, const std::string& name) {
    const auto offset = static_cast<uint32_t>(table.size());
    table += name + '\0';
    return offset;
}

// Appends `contents` at the file's next multiple of `alignment` and returns that offset.
uint32_t append(Bytes& file, const auto& contents, uint32_t alignment) {
    while (file.size() % alignment != 0)
        file.push_back(0);
    const auto offset = static_cast<uint32_t>(file.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(std::data(contents));
    file.insert(file.end(), bytes, bytes + std::size(contents) * sizeof contents[0]);
    return offset;
}

std::vector<Elf32_Sym> symbols(std::string& names, uint32_t length) {
    const auto global = [&](const char* name, uint32_t value, uint16_t section) -> Elf32_Sym {
        return {add_name(names, name), value, 0, ELF32_ST_INFO(STB_GLOBAL, STT_NOTYPE), 0, section};
    };
    return {
        {},
        {0, LOAD_ADDRESS, 0, ELF32_ST_INFO(STB_LOCAL, STT_SECTION), 0, text},
        global("startup", LOAD_ADDRESS, text),
        global("_binary_loader_bin_size", length, SHN_ABS),
        global("_binary_loader_bin_start", LOAD_ADDRESS, text),
        global("_binary_loader_bin_end", LOAD_ADDRESS + length, text),
    };
}

// Appends the four sections, then their headers, whose offset it returns.
uint32_t append_sections(Bytes& file, const Bytes& raw_image) {
    Elf32_Shdr headers[section_count] = {};
    const auto place = [&](Section section, uint32_t type, const auto& contents,
                           uint32_t alignment) {
        headers[section].sh_type = type;
        headers[section].sh_offset = append(file, contents, alignment);
        headers[section].sh_size = static_cast<uint32_t>(file.size()) - headers[section].sh_offset;
        headers[section].sh_addralign = alignment;
    };

    std::string section_names(1, '\0');
    headers[symtab].sh_name = add_name(section_names, ".symtab");
    headers[strtab].sh_name = add_name(section_names, ".strtab");
    headers[shstrtab].sh_name = add_name(section_names, ".shstrtab");
    headers[text].sh_name = add_name(section_names, ".text");

    place(text, SHT_PROGBITS, raw_image, 1);
    headers[text].sh_flags = SHF_ALLOC | SHF_EXECINSTR;
    headers[text].sh_addr = LOAD_ADDRESS;

    std::string symbol_names(1, '\0');
    place(symtab, SHT_SYMTAB, symbols(symbol_names, headers[text].sh_size), 4);
    headers[symtab].sh_link = strtab;
    headers[symtab].sh_info = first_global_symbol;
    headers[symtab].sh_entsize = sizeof(Elf32_Sym);

    place(strtab, SHT_STRTAB, symbol_names, 1);
    place(shstrtab, SHT_STRTAB, section_names, 1);
    return append(file, headers, 4);
}

} // namespace

Bytes wrap_in_elf(const Bytes& raw_image) {
    Bytes file(page_size);
    const uint32_t section_headers = append_sections(file, raw_image);

    const Elf32_Ehdr header = {
        .e_ident = {ELFMAG0, ELFMAG1, ELFMAG2, ELFMAG3, ELFCLASS32, ELFDATA2LSB, EV_CURRENT},
        .e_type = ET_EXEC,
        .e_machine = EM_MIPS,
        .e_version = EV_CURRENT,
        .e_entry = LOAD_ADDRESS,
        .e_phoff = sizeof(Elf32_Ehdr),
        .e_shoff = section_headers,
        .e_flags = 0,
        .e_ehsize = sizeof(Elf32_Ehdr),
        .e_phentsize = sizeof(Elf32_Phdr),
        .e_phnum = 1,
        .e_shentsize = sizeof(Elf32_Shdr),
        .e_shnum = section_count,
        .e_shstrndx = shstrtab,
    };
    const Elf32_Phdr segment = {
        .p_type = PT_LOAD,
        .p_offset = page_size,
        .p_vaddr = LOAD_ADDRESS,
        .p_paddr = LOAD_ADDRESS,
        .p_filesz = static_cast<uint32_t>(raw_image.size()),
        .p_memsz = static_cast<uint32_t>(raw_image.size()),
        .p_flags = PF_R | PF_X,
        .p_align = page_size,
    };
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + header.e_phoff, &segment, sizeof segment);
    return file;
}
