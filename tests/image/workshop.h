// Real images, built by the project's own Makefile in a temporary folder.
// The tests run from the top of the source tree.
#pragma once

#include "board/boot_image.h"

#include <map>

struct Finished {
    int status;
    std::string out, err;
};

// Runs a shell command.
Finished shell(const std::string& command);

// Returns the output of a shell command, or throws if it fails.
std::string output_of(const std::string& command);

// Expects each of `phrases` somewhere in `text`.
void expect_mentions(const std::string& text, const std::vector<std::string>& phrases);

// A path as one word of a shell command.
std::string word(const Path& path);

// A path in the temporary folder, and a new file there.
Path scratch(const std::string& name);
Path scratch(const std::string& name, const Bytes& contents);

// A file that make leaves in the tests' build folder.
Path built(const std::string& name);

// The command that runs make in that folder.
std::string make(const std::string& arguments = "");

// Writes a new file in the temporary folder, and returns the argument that gives it to make.
std::string kernel_argument(const std::string& name, const Bytes& contents);
std::string payload_argument(const std::string& name, const Bytes& contents);

// The contents of an ELF file's .text, as binutils reads them.
Bytes text_section(const Path& file);

struct Image : BootImage {
    std::map<std::string, uint32_t> symbols; // of loader.elf

    uint32_t operator[](const std::string& symbol) const { return symbols.at(symbol); }
};

// Builds an image, or throws.
Image build(const std::string& make_arguments = "");

// Builds an image around `payload`, even one that the build would refuse.
Image link_payload(const Bytes& payload);

// Compresses `kernel` with a command that reads the file $in and writes the file $out.
Bytes compress(const Bytes& kernel, const std::string& command);
