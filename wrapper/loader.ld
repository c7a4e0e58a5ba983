/*
 * The loader's memory map. The build runs this file through the C preprocessor.
 *
 *   LOAD_ADDRESS      +------------------+
 *                     | kernel region    |  holds the image as loaded, then the kernel
 *                     :                  :
 *   LINK_ADDRESS      +------------------+ -+          -+
 *                     | code             |  |           |
 *                     | messages         |  | raw       |
 *   payload_start     +------------------+  | loader    | image block,
 *                     | kernel payload   |  | image     | which startup
 *   payload_end       +------------------+ -+           | copies here
 *                     | rest of the line |              |
 *                     | reserve          |              |
 *   data_area_start   +------------------+             -+
 *                     | data area        |
 *   data_area_end     +------------------+
 *                     | stack            |  grows towards the data area
 *   stack_top,        +------------------+
 *   probability_area  | probabilities    |  as many as the payload's lc and lp ask for
 *                     :                  :
 */
#include "wrapper/layout.h"

ENTRY(startup)

kernel_region = LOAD_ADDRESS;

SECTIONS
{
    .text LINK_ADDRESS : {
        KEEP(*(.text.startup_entry))
        *(.text .text.*)
    }

    .rodata ALIGN(16) : SUBALIGN(4) {
        *(.rodata.end_of_output)
        *(.rodata.msg_formatter_fatal)
        *(.rodata.msg_banner)
        *(.rodata.msg_notice)
        *(.rodata.msg_bad_properties)
        *(.rodata.msg_system_halted)
        *(.rodata.msg_decompressing)
        *(.rodata.msg_done)
        *(.rodata.msg_failed)
        *(.rodata.msg_data_error)
        *(.rodata.msg_starting_kernel)
        . = ALIGN(4);
    }

    .payload : {
        payload_start = .;
        KEEP(*(.payload))
        payload_end = .;
    }

    /* The file ends here. What follows exists in RAM only. */

    .data_area ALIGN(CACHE_LINE_SIZE) + RESERVE_SIZE (NOLOAD) : {
        data_area_start = .;
        *(.bss.payload_remaining)
        *(.bss.payload_cursor)
        *(.bss.decoder_properties)
        *(.bss.kernel_size)
        *(.bss.kernel_load_address)
        data_area_end = .;
    }

    stack_top = data_area_end + STACK_SIZE;
    probability_area = stack_top;

    /* Nothing would load, zero or run these. Sections named nowhere fail the link as orphans. */
    .unplaced : {
        *(.rodata .rodata.* .data .data.* .bss .bss.* .sdata* .sbss* COMMON .got .rel.dyn)
        KEEP(*(.init_array* .ctors*))
    }

    /* For the debugger, in loader.elf only. */
    .debug_abbrev   0 : { *(.debug_abbrev) }
    .debug_aranges  0 : { *(.debug_aranges) }
    .debug_frame    0 : { *(.debug_frame) }
    .debug_info     0 : { *(.debug_info) }
    .debug_line     0 : { *(.debug_line) }
    .debug_line_str 0 : { *(.debug_line_str) }
    .debug_loclists 0 : { *(.debug_loclists) }
    .debug_rnglists 0 : { *(.debug_rnglists) }
    .debug_str      0 : { *(.debug_str) }

    /* The toolchain's remarks about itself. */
    /DISCARD/ : {
        *(.MIPS.abiflags .reginfo .pdr .mdebug.* .gnu.attributes .comment .note.GNU-stack)
    }
}

ASSERT(startup == LINK_ADDRESS,
       "startup is not the image's first byte: keep it first in its section")
ASSERT(SIZEOF(.unplaced) == 0,
       "static data or a constructor that the layout has no place for: see .unplaced in loader.map, and move it to the stack")
ASSERT(data_area_end - data_area_start == DATA_AREA_SIZE,
       "the data area is not eight words: keep boot/data_area.h and wrapper/loader.ld in step")
ASSERT(data_area_start - LINK_ADDRESS <= REGION_LIMIT,
       "the image block would overlap its own copy: carry a smaller payload")
