// The one-line editor for typed answers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace jex {

// Reads an answer after `prompt` on `row`, offering `answer` as the default.
// 0: accepted, `answer` replaced; -1: cancelled, `answer` unchanged.
int get_string(std::string_view prompt, int row, std::string& answer, std::uint8_t attr);

}  // namespace jex
