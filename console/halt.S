// See console/halt.h.

        .section .text.hang_forever, "ax"
        .set    noreorder

        .globl  hang_forever
        .ent    hang_forever
hang_forever:
        b       hang_forever
         nop
        .end    hang_forever
