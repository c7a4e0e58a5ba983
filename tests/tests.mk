# Three test programs. The first two link the loader's own sources, built for this machine with
# sanitizers, and supply what lies beneath them; the third builds real images and boots them.

sanitized := $(obj)/sanitized
SANITIZE := -O1 -fsanitize=address,undefined -fno-sanitize-recover=all
GTEST_LIBS := -lgtest_main -lgtest

test_programs := $(sanitized)/formatter-tests $(sanitized)/host-tests $(host)/image-tests

formatter_sources := console/printf.cpp console/formatter.cpp console/format_number.cpp
portable_sources := $(formatter_sources) console/write.cpp console/uart.cpp \
    boot/main.cpp boot/payload_header.cpp boot/decode.cpp

$(sanitized)/formatter-tests: \
    $(call objects,$(sanitized),$(formatter_sources) $(wildcard tests/formatter/*.cpp))
$(sanitized)/host-tests: $(sanitized)/LzmaDec.o \
    $(call objects,$(sanitized),$(portable_sources) $(wildcard tests/host/*.cpp tests/support/*.cpp))
$(sanitized)/formatter-tests $(sanitized)/host-tests:
	$(call step,HOSTLD) $(HOSTCXX) $(SANITIZE) $^ $(GTEST_LIBS) -o $(output)

image_test_objects := $(call objects,$(host),$(wildcard tests/image/*.cpp tests/support/*.cpp))
$(image_test_objects): | require-test-tools
$(host)/image-tests: $(image_test_objects) $(board_objects)
	$(call step,HOSTLD) $(HOSTCXX) $^ $(GTEST_LIBS) -lunicorn -o $(output)

$(sanitized)/%.o: %.cpp $(host)/settings | require-test-tools
	$(call step,HOSTCXX) $(host_compile) $(SANITIZE) $(LZMA_FLAGS) $< -o $(output_and_deps)

$(sanitized)/LzmaDec.o: $(host)/settings $(mips)/settings
	$(call step,HOSTCC) $(HOSTCXX) -g $(SANITIZE) $(LZMA_FLAGS) -c -x c $(LZMA_SDK)/LzmaDec.c -o $(output)

test: $(test_programs) $(run_board)
	$(Q)RUN_BOARD=$(run_board) tests/run $(test_programs)

.PHONY: require-test-tools
require-test-tools: require-cross-tools require-emulator
	@scripts/require gtest/gtest.h lzma_alone xz
