// The bytes on the wire for the three outcomes of a boot.
#pragma once

#include <string>

namespace transcript {

inline const std::string greeting = "\n\r\n\rQuorvel kernel loader for MIPS based SoC\n\r"
                                    "Unpacks the LZMA kernel it carries and starts it\n\r";
inline const std::string decoded = greeting + "Decompressing kernel... done!\n\r";
inline const std::string start_line = "Starting kernel at 80001000...\n\r\n\r";

inline const std::string success = decoded + start_line;
inline const std::string properties_error =
    greeting + "Incorrect LZMA stream properties!\n\r\n\rSystem halted!\n\r";
inline const std::string data_error =
    greeting + "Decompressing kernel... failed, data error!\n\r\n\rSystem halted!\n\r";

} // namespace transcript
