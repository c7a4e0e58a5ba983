// The loader's entry, and the only code that runs where the boot firmware loaded the image.
//
// In:   a0-a3  the firmware's arguments, which pass through to boot_main untouched
// Uses: t0-t3, ra, and no stack
//
// Every symbol below is a link address, so up to the last jump only relative branches may be
// used. The image block as loaded must lie at the link address or not overlap it at all.
// An indented instruction sits in the delay slot of the branch above it.

#include "boot/mips.h"
#include "wrapper/layout.h"

        .section .text.startup_entry, "ax"
        .set    noreorder

        .globl  startup
        .ent    startup
startup:
        // Clear the first pair of watch registers, and drop any pending software interrupt.
        mtc0    $zero, CP0_WATCHLO
        mtc0    $zero, CP0_WATCHHI
        mtc0    $zero, CP0_CAUSE

        // Kernel mode with interrupts off, from here to the kernel's first instruction.
        // The other bits, BEV among them, are the firmware's to decide.
        mfc0    $t0, CP0_STATUS
        li      $t1, STATUS_CU0 | STATUS_MODE
        or      $t0, $t1
        xori    $t0, STATUS_MODE
        mtc0    $t0, CP0_STATUS
        ehb

        // Restart the timer.
        mtc0    $zero, CP0_COUNT
        mtc0    $zero, CP0_COMPARE
        ehb

move_image:
        // Find out where we are: bal leaves the probe point's real address in ra.
        // Out: t0 = load_displacement, the load address less the link address
        la      $t0, .Lprobe_point
        bal     .Lprobe_point
         nop
.Lprobe_point:
        subu    $t0, $ra, $t0
        beqz    $t0, clear_data_area
         nop

        // Copy the image block to the link address, out of the kernel's way.
        // Live: t0 = source, t1 = destination, t2 = the destination's end
        li      $t1, LINK_ADDRESS
        la      $t2, data_area_start
        addu    $t0, $t1
1:      lw      $t3, 0($t0)
        sw      $t3, 0($t1)
        addiu   $t1, 4
        sltu    $t3, $t1, $t2
        bnez    $t3, 1b
         addiu  $t0, 4

        // Instruction fetch doesn't look in the data cache: write the copy back to memory and
        // drop any stale instructions over it. The layout puts both its ends on whole lines.
        // Live: t1 = line, t2 = end
        li      $t1, LINK_ADDRESS
2:      beq     $t1, $t2, 3f
         nop
        cache   HIT_WRITEBACK_INVALIDATE_D, 0($t1)
        cache   HIT_INVALIDATE_I, 0($t1)
        b       2b
         addiu  $t1, CACHE_LINE_SIZE
3:      sync

clear_data_area:
        // The data area is not in the file, so it holds whatever RAM held.
        // Live: t1 = word, t2 = end
        la      $t1, data_area_start
        la      $t2, data_area_end
4:      beq     $t1, $t2, enter_boot_main
         nop
        sw      $zero, 0($t1)
        b       4b
         addiu  $t1, 4

enter_boot_main:
        // An absolute jump, which takes us over into the copy.
        la      $sp, stack_top - ARGUMENT_SLOTS_SIZE
        la      $t0, boot_main
        jr      $t0
         nop
        .end    startup
