// The build's helper: it checks and stages the inputs, and wraps the result.
#include "wrapper/elf_writer.h"
#include "wrapper/inputs.h"

#include <iostream>

namespace {

constexpr char usage[] = "usage: imagetool kernel FILE COPY\n"
                         "       imagetool payload FILE COPY NAME BARE_LOADER\n"
                         "       imagetool unchecked FILE COPY\n"
                         "       imagetool wrap RAW_IMAGE BOOT_IMAGE";

// Make judges by date, and an input's date says nothing of its contents. So the build works from
// a copy, which is touched exactly when the contents change.
void stage(const Bytes& contents, const Path& copy) {
    if (!exists(copy) || read_file(copy) != contents)
        write_file(copy, contents);
}

void run(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[0] == "kernel")
        stage(read_kernel(words[1]), words[2]);
    else if (words.size() == 5 && words[0] == "payload")
        stage(read_payload(words[1], words[3], file_length(words[4])), words[2]);
    else if (words.size() == 3 && words[0] == "unchecked")
        stage(read_file(words[1]), words[2]);
    else if (words.size() == 3 && words[0] == "wrap")
        write_file(words[2], wrap_in_elf(read_file(words[1])));
    else
        throw std::invalid_argument(usage);
}

} // namespace

int main(int argc, char** argv) try {
    run({argv + 1, argv + argc});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
