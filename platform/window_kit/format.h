// The kit's formatter: %c, %d, %s and %% (with an optional width and "-"),
// building a byte string in which a %c of 0 is kept.
#pragma once
#include <cstdarg>
#include <string>

namespace kit {

std::string format_text(const char* format, va_list args);
std::string format(const char* format, ...);

}  // namespace kit
