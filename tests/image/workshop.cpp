/*
 * Runs make, the MIPS binutils and other commands through the shell, and reads back the files they
 * leave. Commands go through shell(), and output_of() turns a failing status into an exception, on
 * which the builders rely. Every path hangs off one temporary folder, made on first use and
 * removed at exit. File names there are reused, so a later command or build replaces the results
 * of an earlier one.
 */
#include "tests/image/workshop.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace {

struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";

    TemporaryFolder() {
        // mkdtemp overwrites the six X in place, so `path` names the real folder from here on.
        if (mkdtemp(path.data()) == nullptr)
            throw FileError(path, "cannot create");
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string read_text(const Path& file) {
    const Bytes bytes = read_file(file);
    return {bytes.begin(), bytes.end()};
}

} // namespace

Finished shell(const std::string& command) {
    const Path out = scratch("stdout");
    const Path err = scratch("stderr");
    // The parentheses make the redirections cover the whole command, even several joined by
    // semicolons as in compress().
    const int status = std::system(("(" + command + ") >" + word(out) + " 2>" + word(err)).c_str());
    // WEXITSTATUS means something only after a normal exit; anything else becomes -1, which
    // output_of() also takes as a failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(out), read_text(err)};
}

std::string output_of(const std::string& command) {
    const Finished finished = shell(command);
    if (finished.status != 0)
        throw std::runtime_error(command + " failed:\n" + finished.err);
    return finished.out;
}

void expect_mentions(const std::string& text, const std::vector<std::string>& phrases) {
    for (const std::string& phrase : phrases)
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase << " is not in\n" << text;
}

std::string word(const Path& path) {
    // A single quote can't be escaped inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    return "'" + std::regex_replace(path.string(), std::regex("'"), R"('\'')") + "'";
}

Path scratch(const std::string& name) {
    // A static local is created by the first call and shared by all later ones.
    static const TemporaryFolder folder;
    return Path(folder.path) / name;
}

Path scratch(const std::string& name, const Bytes& contents) {
    write_file(scratch(name), contents);
    return scratch(name);
}

Path built(const std::string& name) {
    return scratch("build") / name;
}

// What the make that runs the tests was told must not reach this one.
std::string make(const std::string& arguments) {
    return "env -u MAKEFLAGS -u MAKELEVEL -u KERNEL -u PAYLOAD -u V make -j8 O=" +
           word(scratch("build")) + " " + arguments;
}

std::string kernel_argument(const std::string& name, const Bytes& contents) {
    return "KERNEL=" + word(scratch(name, contents));
}

std::string payload_argument(const std::string& name, const Bytes& contents) {
    return "PAYLOAD=" + word(scratch(name, contents));
}

Bytes text_section(const Path& file) {
    const Path text = scratch("text");
    output_of("${CROSS_COMPILE}objcopy -O binary -j .text " + word(file) + " " + word(text));
    return read_file(text);
}

Image build(const std::string& make_arguments) {
    output_of(make(make_arguments));
    Image image{read_boot_image(built("boot.elf")), {}};

    std::istringstream lines(output_of("${CROSS_COMPILE}nm " + word(built("loader.elf"))));
    // Each line must have a value, a type and a name. The cast keeps the low 32 bits, so an
    // address printed with its sign extended, ffffffff82000000, still gives 0x82000000.
    for (std::string value, type, name; lines >> value >> type >> name;)
        image.symbols[name] = static_cast<uint32_t>(std::stoull(value, nullptr, 16));
    return image;
}

Image link_payload(const Bytes& payload) {
    return build("CHECK_PAYLOAD=no " + payload_argument("payload", payload));
}

Bytes compress(const Bytes& kernel, const std::string& command) {
    // The semicolon makes these assignments a command of their own. Written directly before the
    // command, they would come too late for the shell's expansion of "$in" and "$out" in it.
    output_of("in=" + word(scratch("in", kernel)) + " out=" + word(scratch("out")) + "; " +
              command);
    return read_file(scratch("out"));
}
