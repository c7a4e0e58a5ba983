# make lint and make format. clang-tidy sees each source as its own compiler does.

cpp_files := $(wildcard */*.cpp */*/*.cpp */*.h */*/*.h)
tidy_mips := $(addprefix tidy/,$(filter boot/%.cpp console/%.cpp demo/%.cpp,$(cpp_files)))
tidy_host := $(addprefix tidy/,$(filter wrapper/%.cpp board/%.cpp tests/%.cpp,$(cpp_files)))

$(tidy_mips): tidy_flags = --target=mipsel-linux-gnu -nostdlibinc $(MIPS_FLAGS) $(MIPS_CXXFLAGS)
$(tidy_host): tidy_flags = $(HOST_CXXFLAGS)

.PHONY: $(tidy_mips) $(tidy_host) check-format require-lint-tools

lint: check-format $(tidy_mips) $(tidy_host)

$(tidy_mips) $(tidy_host): tidy/%: require-lint-tools
	$(call say,TIDY,$*) clang-tidy --quiet $* -- $(tidy_flags) -fno-caret-diagnostics

check-format: require-lint-tools
	$(Q)clang-format --dry-run --Werror $(cpp_files)

format:
	@scripts/require clang-format
	$(Q)clang-format -i $(cpp_files)

require-lint-tools: require-test-tools
	@scripts/require clang-format clang-tidy
