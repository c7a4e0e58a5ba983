// What the build accepts as its input.
#pragma once

#include "wrapper/files.h"

// Returns the raw kernel in `file`. Throws FileError if it is unreadable, empty or too large.
Bytes read_kernel(const Path& file);

// Returns the payload in `file`, to be linked behind `loader_length` bytes of loader. Messages
// call it `name`, the file that the user gave.
//
// Throws FileError if it is unreadable, lacks a whole header or breaks a limit of the memory map.
// Any other payload is accepted, though it may not boot; one that looks like a raw kernel gets a
// warning on standard error.
Bytes read_payload(const Path& file, const Path& name, uint64_t loader_length);
