// Word characters: the letters A-Z and a-z, the digits and the underscore.
// Every other byte (blanks, punctuation, LF, bytes of 128 and more) is not.
#pragma once

namespace jex {

inline bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace jex
