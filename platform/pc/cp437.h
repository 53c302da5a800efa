// Code page 437 glyphs as UTF-8, for every byte value (control codes included),
// so that no byte of a file can reach the terminal as a control sequence.
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

// The UTF-8 text of the glyph for byte b (1 to 3 bytes, never empty).
std::string_view cp437_utf8(std::uint8_t b);
// The Unicode code point of the glyph for byte b.
char32_t cp437_codepoint(std::uint8_t b);
// The byte whose glyph is code point cp, or -1 if code page 437 has none.
int cp437_from_codepoint(char32_t cp);

}  // namespace plat
