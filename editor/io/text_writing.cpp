#include "editor/io/text_writing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/io/safe_replace.h"
#include "editor/io/text_conversion.h"
#include "editor/text/line_walking.h"
#include "platform/terminal/waiting_output.h"

namespace jex {

namespace {

constexpr std::size_t staging_size = std::size_t{1} << 20;
alignas(64) char staging[staging_size];

// Collects output in the staging area (turning LF into CR LF in text mode)
// and writes it in large pieces; binary text goes out straight from the pool.
class text_writer {
public:
    text_writer(int fd, bool crlf) : fd_(fd), crlf_(crlf) {}

    void put(const char* p, std::size_t n) {
        if (!crlf_) {
            if (n >= staging_size / 2) {
                flush();
                if (ok_) ok_ = plat::write_waiting(fd_, p, n);
            } else {
                reserve(n);
                append(p, n);
            }
            return;
        }
        // Each piece can double at most.
        while (n > 0 && ok_) {
            std::size_t piece = std::min(n, staging_size / 2);
            reserve(2 * piece);
            used_ += expand_lf(staging + used_, p, piece);
            p += piece;
            n -= piece;
        }
    }

    bool finish() {
        flush();
        return ok_;
    }

private:
    void reserve(std::size_t n) {
        if (staging_size - used_ < n) flush();
    }
    void append(const char* p, std::size_t n) {
        std::memcpy(staging + used_, p, n);
        used_ += n;
    }
    void flush() {
        if (used_ > 0 && ok_) ok_ = plat::write_waiting(fd_, staging, used_);
        used_ = 0;
    }

    int fd_;
    bool crlf_;
    std::size_t used_ = 0;
    bool ok_ = true;
};

pool_count smaller(pool_count a, pool_count b) { return a < b ? a : b; }

void write_box(text_writer& out, pool_pos start, pool_pos end, int bc, int ec) {
    char row[2 * 256 + 2];
    int width = ec + 1 - bc;
    if (width < 0) width = 0;
    if (width > 2 * 256) width = 2 * 256;
    for (pool_pos p = start; p && *p != eof_mark;) {
        pool_count length = line_length(p);
        for (int i = 0; i < width; ++i) {
            // Columns past the line's end become blanks: with bc 2 and ec 4, "abcd" gives "cd" and
            // one blank.
            pool_count col = bc + i;
            row[i] = col < length ? p[col] : ' ';
        }
        row[width] = line_end;
        out.put(row, static_cast<std::size_t>(width) + 1);
        if (p == end) break;
        p = next_line(p);
    }
}

}  // namespace

int write_text(const char* name, const char* mode, pool_pos start, pool_pos end, int kind) {
    const bool crlf = std::strchr(mode, 'b') == nullptr;
    const bool append = mode[0] == 'a';
    const file_info* block = state.block_file;
    if (kind != no_block && !block) return -1;

    pool_pos from = start;
    pool_pos to = end;
    if (kind == stream_block) {
        pool_count bc = block->block_begin_col;
        pool_count ec = block->block_end_col;
        pool_count first_length = line_length(start);
        from = start + smaller(bc, first_length);
        if (block->block_begin_line == block->block_end_line) {
            to = start + smaller(first_length, ec) + 1;
            // A partial last line has no LF to take along, only the mark.
            if (start[first_length] != line_end && to > start + first_length) to = start + first_length;
        } else {
            pool_count last_length = line_length(end);
            to = end + (last_length > ec ? ec + 1 : last_length);
        }
    }
    if (kind != box_block && to < from) return -1;

    // errno keeps the reason of the first failure: putting the old file
    // back makes calls of its own.
    int result = -1;
    int error = 0;
    {
        output_file file;
        if (file.open(name, append) != 0) {
            error = errno;
        } else {
            text_writer out(file.fd(), crlf);
            if (kind == box_block)
                write_box(out, start, end, block->block_begin_col, block->block_end_col);
            else
                out.put(from, static_cast<std::size_t>(to - from));
            if (!out.finish())
                error = errno;
            else if ((result = file.commit()) != 0)
                error = errno;
        }
    }
    if (result != 0) errno = error;
    return result;
}

int write_range_to(int fd, pool_pos start, pool_pos end) {
    if (end < start) return -1;
    text_writer out(fd, modes.line_ending != line_ending_lf);
    out.put(start, static_cast<std::size_t>(end - start));
    return out.finish() ? 0 : -1;
}

int write_file_text(const char* name, pool_pos start, pool_pos end, int kind) {
    return write_text(name, modes.line_ending == line_ending_lf ? "wb" : "w", start, end, kind);
}

int append_file_text(const char* name, pool_pos start, pool_pos end, int kind) {
    return write_text(name, modes.line_ending == line_ending_lf ? "ab" : "a", start, end, kind);
}

}  // namespace jex
