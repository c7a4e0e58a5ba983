#pragma once

#include "wrapper/files.h"

// Returns the boot image: an ELF file whose one section and one segment hold `raw_image`,
// unchanged, to be loaded and entered at LOAD_ADDRESS.
Bytes wrap_in_elf(const Bytes& raw_image);
