// What the loader uses of the MIPS32 Release 2 privileged architecture, for assembly and C++.
#pragma once

// Coprocessor 0 registers, all at select 0.
#define CP0_COUNT $9
#define CP0_COMPARE $11
#define CP0_STATUS $12
#define CP0_CAUSE $13
#define CP0_WATCHLO $18
#define CP0_WATCHHI $19

#define STATUS_CU0 0x10000000  // coprocessor 0 usable
#define STATUS_MODE 0x0000001f // KSU, ERL, EXL and IE

// Operations of the cache instruction, on the primary caches.
#define HIT_INVALIDATE_I 0x10
#define HIT_WRITEBACK_INVALIDATE_D 0x15
