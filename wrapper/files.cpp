#include "wrapper/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

uint64_t file_length(const Path& file) {
    std::error_code error;
    const uint64_t length = std::filesystem::file_size(file, error);
    if (error == std::errc::not_supported)
        throw FileError(file, "cannot read: not a regular file");
    if (error)
        throw FileError(file, "cannot read: " + error.message());
    return length;
}

Bytes read_file(const Path& file) {
    Bytes contents(file_length(file));
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
        throw FileError(file, std::string("cannot read: ") + std::strerror(errno));
    return contents;
}

void write_file(const Path& file, const Bytes& contents) {
    const Path draft = file.string() + ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    out.close();
    if (!out || std::rename(draft.c_str(), file.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(draft.c_str());
        throw FileError(file, "cannot write: " + reason);
    }
}
