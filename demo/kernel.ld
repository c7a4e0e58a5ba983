#include "wrapper/layout.h"

ENTRY(kernel_entry)

SECTIONS
{
    .text LOAD_ADDRESS : {
        *(.text.kernel_entry)
        *(.text .text.* .rodata .rodata.*)
    }
    /DISCARD/ : { *(*) }
}

ASSERT(kernel_entry == LOAD_ADDRESS, "a kernel is entered at its first byte: put kernel_entry there")
