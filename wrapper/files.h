// Whole files, for the programs that run on the build machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;
using Path = std::filesystem::path;

// Something is wrong with a file. The message reads "file: problem".
struct FileError : std::runtime_error {
    FileError(const Path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

// Returns the length of a regular file, or throws FileError.
uint64_t file_length(const Path& file);

// Returns the contents of a regular file, or throws FileError.
Bytes read_file(const Path& file);

// Replaces `file` in one step, or throws FileError and leaves it as it was.
void write_file(const Path& file, const Bytes& contents);
