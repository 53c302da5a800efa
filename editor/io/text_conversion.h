// The text-mode conversions of reading and writing files.
#pragma once
#include <cstddef>

namespace jex {

// Reading: what one piece of a file became in the pool.
struct converted_text {
    std::size_t used = 0;  // bytes of the piece taken
    char* end = nullptr;   // end of the text stored
    long line_ends = 0;    // LF bytes stored
    bool eof = false;      // a 0x1A ended the data (it is not stored)
    bool full = false;     // a byte was left for want of room before `limit`
};

// Reading: stores src[0, n) at dst in text mode, in one pass: every CR that
// stands right before an LF is dropped, the first 0x1A ends the data, no
// byte is stored at or past `limit`. A CR in the last byte counts as a lone CR:
// a caller reading in pieces keeps it back for the next piece. src must have
// read_slack readable bytes past n. Bytes between the text's end and `limit`
// may be overwritten (they are free space).
inline constexpr std::size_t read_slack = 64;
converted_text convert_read_text(const char* src, std::size_t n, char* dst, const char* limit);

// The code that converts whole blocks: the widest the processor has (the
// default), one-instruction compression (AVX-512 VBMI2), or block masks of a
// given width and stretches copied between the CRs dropped. For tests and
// benchmarks; false (nothing changed) when the processor lacks it.
enum class read_code { widest, compress, masks_avx512, masks_avx2, masks_sse2, masks_plain };
bool use_read_code(read_code c);

// Writing: copies n bytes from src to dst with every LF written as CR LF;
// dst must have room for 2 * n bytes. Returns the bytes written.
std::size_t expand_lf(char* dst, const char* src, std::size_t n);

}  // namespace jex
