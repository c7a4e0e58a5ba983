// See boot/enter_kernel.h.
//
// In: a0  the kernel's entry
//     a1  the address of the saved a0 to a3, in boot_main's frame

#include "wrapper/layout.h"

        .section .text.enter_kernel, "ax"
        .set    noreorder

        .globl  enter_kernel
        .ent    enter_kernel
enter_kernel:
        move    $t0, $a0
        move    $t1, $a1
        lw      $a0, 0($t1)
        lw      $a1, 4($t1)
        lw      $a2, 8($t1)
        lw      $a3, 12($t1)

        // Release boot_main's frame.
        la      $sp, stack_top - ARGUMENT_SLOTS_SIZE
        jr      $t0
         nop
        .end    enter_kernel
