#pragma once

#include "wrapper/files.h"

// What the boot firmware takes from a boot image.
struct BootImage {
    Bytes segment;
    uint32_t address; // of the segment's first byte
    uint32_t entry;
};

// Throws FileError unless `file` is a little-endian MIPS32 executable with one loadable segment.
BootImage read_boot_image(const Path& file);
