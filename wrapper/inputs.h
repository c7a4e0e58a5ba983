// What the build accepts as its input.
//
// A file that begins like an ELF, gzip or xz file is accepted or refused like any other, since a
// real kernel or stream could begin so. Its one warning or error names its kind and the remedy.
#pragma once

#include "wrapper/files.h"

// Returns the raw kernel in `file`. Throws FileError if it is unreadable, empty or too large.
// Warnings are left to read_payload, which may yet refuse the kernel once it is compressed.
Bytes read_kernel(const Path& file);

// Returns the payload in `file`, to be linked behind `loader_length` bytes of loader. `name` is the
// file that the user gave, be it this payload or its kernel: messages speak of that one.
//
// Throws FileError if it is unreadable, lacks a whole header or breaks a limit of the memory map.
// Any other payload is accepted, though it may not boot; a warning goes to standard error if it
// looks like a raw kernel, or if `name` is of one of the kinds above.
Bytes read_payload(const Path& file, const Path& name, uint64_t loader_length);
