// The kit's formatter: %c, %d, %s and %% (with an optional width and "-"),
// building a byte string in which a %c of 0 is kept.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

namespace kit {

std::string format_text(const char* format, va_list args);
std::string format(const char* format, ...);

// A text too long for `room` columns loses its start to "...", so that its
// end (a file's name, a count) stays in view.
std::string fit_keeping_the_end(const std::string& text, std::size_t room);

}  // namespace kit
