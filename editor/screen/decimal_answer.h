// Reading a typed answer as a decimal number: leading blanks and a sign are
// accepted, reading stops at the first other character, an answer without
// digits reads as 0. Values beyond a signed 32-bit number are held at its
// largest or smallest value.
#pragma once
#include <cstdint>
#include <string_view>

namespace jex {

std::int32_t decimal_answer(std::string_view answer);

}  // namespace jex
