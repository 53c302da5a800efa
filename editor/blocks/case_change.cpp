#include "editor/blocks/case_change.h"

#include <algorithm>
#include <cstring>

#include "editor/blocks/block_resolution.h"
#include "editor/blocks/long_block_work.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/text/change_record.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "platform/util/word_scan.h"

namespace jex {

namespace {

namespace words = plat::words;
using words::word;

// The text pool is changed in pieces of at most this many bytes.
constexpr std::size_t piece_bytes = 61440;

// A flag (bit 7) in each byte of v from lo to hi. Bytes of 128 or more are
// never flagged; the sums stay within their byte, so nothing carries.
word bytes_between(word v, unsigned char lo, unsigned char hi) {
    const word low7 = v & ~words::highs;
    const word at_least_lo = low7 + words::repeated(static_cast<unsigned char>(0x80 - lo));
    const word above_hi = low7 + words::repeated(static_cast<unsigned char>(0x7F - hi));
    return at_least_lo & ~above_hi & ~v & words::highs;
}

word transform_word(int command, word v) {
    switch (command) {
        case cmd::block_upper_case: return v ^ (bytes_between(v, 'a', 'z') >> 2);
        case cmd::block_lower_case: return v ^ (bytes_between(v, 'A', 'Z') >> 2);
        default: {
            // Bit 7 stays on the bytes it would turn into a line end or a 0x1A.
            const word keep = words::bytes_equal(v, 0x80 | line_end) | words::bytes_equal(v, 0x80 | eof_mark);
            return v & ~(words::highs & ~keep);
        }
    }
}

char transform_byte(int command, char c) {
    word v = static_cast<unsigned char>(c);
    // In the top byte of a word of blanks no other byte can be flagged.
    v = transform_word(command, (v << 56) | (words::repeated(' ') >> 8));
    return static_cast<char>(v >> 56);
}

}  // namespace

void transform_bytes(int command, char* p, std::size_t count) {
    while (count > 0) {
        const std::size_t piece = std::min(count, piece_bytes);
        std::size_t i = 0;
        for (; i + sizeof(word) <= piece; i += sizeof(word)) {
            const word v = transform_word(command, words::load(p + i));
            std::memcpy(p + i, &v, sizeof v);
        }
        for (; i < piece; ++i) p[i] = transform_byte(command, p[i]);
        p += piece;
        count -= piece;
    }
}

void change_block_case(window_info* w) {
    store_back(w, 1);
    resolve_block();
    if (!state.block_marked) return;
    file_info* b = state.block_file;
    show_before_block_work(b);
    const int command = state.command;
    const long B = b->block_begin_col;
    const long E = b->block_end_col;

    if (b->block_kind == box_block) {
        pool_pos p = b->block_begin_pos;
        for (long n = b->block_begin_line; p && n <= b->block_end_line; ++n, p = next_line(p)) {
            const long len = static_cast<long>(line_length(p));
            if (len > B) note_change(p + B, std::min(E - B + 1, len - B), std::min(E - B + 1, len - B));
            if (len > B) transform_bytes(command, p + B, static_cast<std::size_t>(std::min(E - B + 1, len - B)));
        }
    } else {
        pool_pos from = b->block_begin_pos;
        pool_pos to = b->block_end_pos;
        if (b->block_kind == stream_block) {
            from += std::min(B, static_cast<long>(line_length(from)));
            const long last = static_cast<long>(line_length(to));
            to += last < E ? last : E + 1;
        }
        if (from < to) note_change(from, to - from, to - from);
        if (from < to) transform_bytes(command, from, static_cast<std::size_t>(to - from));
    }
    b->redraw = redraw_all;
    b->modified = 1;
    state.line_buffer_active = false;
}

}  // namespace jex
