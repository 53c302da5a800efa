/*
 * Expands a printf-like format into a std::string, one conversion at a time, padding short results
 * with spaces.
 */
#include "platform/window_kit/format.h"

#include <cstdio>
#include <cstdlib>

namespace kit {

std::string format_text(const char* format, va_list args) {
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        bool left = false;
        if (*p == '-') {
            left = true;
            ++p;
        }
        int width = 0;
        while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        bool is_long = false;
        // With an l the argument is fetched as long long, so callers must pass a long long, not a
        // long.
        while (*p == 'l') {
            is_long = true;
            ++p;
        }
        std::string piece;
        switch (*p) {
            case 'c': piece += static_cast<char>(va_arg(args, int)); break;
            case 'd': {
                long long v = is_long ? va_arg(args, long long) : va_arg(args, int);
                piece = std::to_string(v);
                break;
            }
            case 's': {
                const char* s = va_arg(args, const char*);
                piece = s ? s : "";
                break;
            }
            case '%': piece = "%"; break;
            // A % that ends the format is dropped; returning here also keeps the loop's ++p from
            // stepping past the terminator.
            case '\0': return out;
            // An unknown conversion is copied out with its % and takes no argument.
            default:
                piece += '%';
                piece += *p;
                break;
        }
        if (static_cast<int>(piece.size()) < width) {
            std::string pad(static_cast<std::size_t>(width) - piece.size(), ' ');
            piece = left ? piece + pad : pad + piece;
        }
        out += piece;
    }
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = format_text(fmt, args);
    va_end(args);
    return s;
}

std::string fit_keeping_the_end(const std::string& text, std::size_t room) {
    if (text.size() <= room) return text;
    // With room 8, "ABCDEFGHIJ" keeps its last 5 characters and becomes "...FGHIJ".
    return "..." + text.substr(text.size() - (room - 3));
}

}  // namespace kit
