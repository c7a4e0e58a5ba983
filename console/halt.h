#pragma once

// The end of every failure: a branch to itself. Interrupts are off, so only a reset leads out.
extern "C" [[noreturn]] void hang_forever();
