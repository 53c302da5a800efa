// What pass 1 writes for a continuation line: the line with the first
// occurrence of the continuation prefix (31 blanks and a "|") removed, and
// one line end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "formatter/conversion/text_file_writer.h"
#include "platform/util/word_scan.h"

namespace fenk {

inline constexpr std::size_t prefix_blanks = 31;
inline constexpr std::size_t prefix_size = prefix_blanks + 1;

// Whether the 31 bytes at p are blanks.
inline bool all_blanks(const char* p) {
    using namespace plat::words;
    constexpr word eight = repeated(' ');
    return equals(p, eight) && equals(p + 8, eight) && equals(p + 16, eight) && equals(p + 23, eight);
}

// Where the continuation prefix first occurs in a line, or `size`.
inline std::size_t find_prefix(const char* data, std::size_t size) {
    // The usual layout: the prefix opens the line.
    if (size >= prefix_size && data[prefix_blanks] == '|' && all_blanks(data)) return 0;
    // A prefix ends at a "|" with 31 blanks before it; the first such "|"
    // gives the first prefix.
    if (size < prefix_size) return size;
    const char* from = data + prefix_blanks;
    const char* end = data + size;
    while (const auto* bar = static_cast<const char*>(std::memchr(from, '|', static_cast<std::size_t>(end - from)))) {
        if (all_blanks(bar - prefix_blanks)) return static_cast<std::size_t>(bar - prefix_blanks - data);
        from = bar + 1;
    }
    return size;
}

// Puts a continuation line (without its line end) to adesc. `overread`
// tells that data[0, size + text_file_writer::overread) may be read.
inline void put_continuation(text_file_writer& adesc, const char* data, std::size_t size, bool overread = false) {
    std::size_t at = find_prefix(data, size);
    if (at == size) {
        adesc.put(data, size);
    } else if (at == 0 && overread) {
        adesc.put_overreading(data + prefix_size, size - prefix_size);
    } else {
        adesc.put(data, at);
        adesc.put(data + at + prefix_size, size - at - prefix_size);
    }
    adesc.put_line_end();
}

}  // namespace fenk
