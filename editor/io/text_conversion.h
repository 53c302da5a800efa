// The text-mode conversions of reading and writing files.
#pragma once
#include <cstddef>

namespace jex {

// Reading: drops every CR that stands right before an LF in [begin, end), in
// place, and stops at the first 0x1A (sets *eof_found). Returns the new end.
// A CR in the last byte stays: its LF may be in the next piece read.
char* drop_cr_before_lf(char* begin, char* end, bool* eof_found);

// Writing: copies n bytes from src to dst with every LF written as CR LF;
// dst must have room for 2 * n bytes. Returns the bytes written.
std::size_t expand_lf(char* dst, const char* src, std::size_t n);

}  // namespace jex
