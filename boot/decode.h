// Decoding the kernel into place, with the LZMA SDK.
#pragma once

enum class DecodeResult { success, data_error };

// Sets the 1846 + (768 << (lc + lp)) entries at probability_area to one half, and records that
// address in decoder_properties. Whether RAM reaches so far is not tested.
void init_probabilities();

// Decodes the payload_remaining bytes at payload_cursor into the kernel region. Call it once,
// after init_probabilities, with a kernel_size that is valid.
//
// It succeeds after kernel_size bytes or at an end marker, whichever comes first; if the size is
// not stated, only at an end marker. Further input is ignored. It fails if the input runs out, or
// a match reaches back before the kernel's first byte.
//
// Whatever the input, it reads nothing past the payload's end, and writes only the probabilities
// and the first kernel_region_size() bytes of the region. After a failure the region holds the
// bytes decoded so far, less those of a last symbol whose input was cut short.
[[nodiscard]] DecodeResult decode_kernel();
