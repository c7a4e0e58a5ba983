// Everything that boot_main prints. wrapper/loader.ld places each message by its name.
#pragma once

// boot_main passes each message as a printf format, so a % in it starts a conversion.
inline constexpr char msg_banner[] = "\n\nQuorvel kernel loader for MIPS based SoC\n";
inline constexpr char msg_notice[] = "Unpacks the LZMA kernel it carries and starts it\n";
inline constexpr char msg_bad_properties[] = "Incorrect LZMA stream properties!\n";
inline constexpr char msg_system_halted[] = "\nSystem halted!\n";
// No newline: msg_done, or msg_failed with msg_data_error, ends the line.
inline constexpr char msg_decompressing[] = "Decompressing kernel... ";
inline constexpr char msg_done[] = "done!\n";
inline constexpr char msg_failed[] = "failed, ";
inline constexpr char msg_data_error[] = "data error!\n";
// An entry of 0x80001000 prints as 80001000.
inline constexpr char msg_starting_kernel[] = "Starting kernel at %08x...\n\n";
