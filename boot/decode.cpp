// The adapter to LZMA SDK 9.22. The SDK's LzmaDecode allocates, and judges a stream by other rules
// than ours, so we fill in a CLzmaDec and make the one call that LzmaDecode would make. That rests
// on the meaning of CLzmaDec's fields, which another release may change.
#include "boot/decode.h"

#include "boot/data_area.h"
#include "boot/payload_header.h"
#include "wrapper/payload_format.h"
#include "wrapper/symbols.h"

#include <7zVersion.h>
#include <LzmaDec.h>

static_assert(MY_VER_MAJOR == 9 && MY_VER_MINOR == 22, "check this file against the new SDK");
static_assert(sizeof(CLzmaProb) == sizeof probability_area[0], "compile with -D_LZMA_PROB32");

// Values that LzmaDec.c keeps to itself, and its names for them.
constexpr uint32_t base_probabilities = 1846;   // LZMA_BASE_SIZE
constexpr uint32_t literal_probabilities = 768; // LZMA_LIT_SIZE
constexpr uint32_t one_half = 1024;             // kBitModelTotal >> 1
constexpr uint32_t end_marker_seen = 274;       // kMatchSpecLenStart, in remainLen

void init_probabilities() {
    decoder_properties.probabilities = probability_area;

    const uint32_t context_bits = decoder_properties.lc + decoder_properties.lp;
    const uint32_t count = base_probabilities + (literal_probabilities << context_bits);
    for (uint32_t i = 0; i < count; ++i)
        probability_area[i] = one_half;
}

static void init_decoder(CLzmaDec& decoder) {
    LzmaDec_Init(&decoder);
    decoder.prop.lc = decoder_properties.lc;
    decoder.prop.lp = decoder_properties.lp;
    decoder.prop.pb = decoder_properties.pb;

    // The kernel region is the dictionary, and only the bytes written so far limit a distance.
    decoder.dic = kernel_region;
    decoder.dicBufSize = kernel_region_size();
    decoder.prop.dicSize = UINT32_MAX;

    // The SDK would fill the probabilities a second time as it sets this state, so we set it.
    decoder.probs = probability_area;
    decoder.state = 0;
    for (UInt32& distance : decoder.reps)
        distance = 1;
    decoder.needInitState = 0;

    // The first of the five priming bytes has no effect, yet the SDK insists on a 0.
    // It gets this one, and decode_kernel skips the payload's.
    decoder.tempBuf[0] = 0;
    decoder.tempBufSize = 1;
}

DecodeResult decode_kernel() {
    if (payload_remaining == 0)
        return DecodeResult::data_error; // not even the byte to skip

    CLzmaDec decoder;
    init_decoder(decoder);

    // With LZMA_FINISH_END the SDK still looks for a marker when the region is full.
    const bool needs_marker = kernel_size == size_not_stated;
    SizeT input_size = payload_remaining - 1;
    ELzmaStatus status;
    const SRes result =
        LzmaDec_DecodeToDic(&decoder, decoder.dicBufSize, payload_cursor + 1, &input_size,
                            needs_marker ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);

    // Any end marker will do, though the SDK reports an error if it leaves a code other than 0.
    if (decoder.remainLen == end_marker_seen)
        return DecodeResult::success;

    // To the SDK, running out of input is no error: its caller may have more.
    if (needs_marker || result != SZ_OK || status == LZMA_STATUS_NEEDS_MORE_INPUT)
        return DecodeResult::data_error;
    return DecodeResult::success;
}
