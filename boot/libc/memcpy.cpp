extern "C" {
#include "boot/libc/string.h"
}

// Bytewise will do: the decoder copies fewer than 20 bytes, and only when its input runs out.
void* memcpy(void* destination, const void* source, size_t length) {
    for (size_t i = 0; i < length; ++i)
        static_cast<char*>(destination)[i] = static_cast<const char*>(source)[i];
    return destination;
}
