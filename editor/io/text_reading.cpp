#include "editor/io/text_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "editor/editor_state.h"
#include "editor/io/disk_stamp.h"
#include "editor/io/text_conversion.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/messages.h"
#include "editor/text/pool_prefault.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/waiting_output.h"
#include "platform/util/unique_fd.h"

namespace jex {

void warn_too_big(const char* name, int row) {
    std::string message;
    compose_message(message, "file '", name, "'too big");
    show_error(error_warning, row, message);
}

namespace {

// Reads go through a staging piece small enough to stay in the processor's
// cache; the one pass that converts it stores it in the pool.
constexpr std::size_t read_piece = std::size_t{256} << 10;
alignas(64) char staging[1 + read_piece + read_slack];

// The bytes the file holds, when the system can say (0 otherwise).
std::size_t file_bytes(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return 0;
    return static_cast<std::size_t>(st.st_size);
}

void report_not_found(const char* name, int row) {
    std::string message;
    compose_message(message, "File '", name, "'not found or error loading file");
    saved_row under;
    save_row(row, under);
    show_prompt(message, row);
    read_prompted_key();
    restore_row(row, under);
}

// Whether any byte other than 0x1A follows the 0x1A that ended the text:
// `rest` holds what the last read brought after it; a regular file is read
// on when that is all 0x1A (a pipe is not: its writer may never end).
bool text_follows(int fd, const char* rest, std::size_t n) {
    for (;;) {
        for (std::size_t i = 0; i < n; ++i)
            if (rest[i] != eof_mark) return true;
        if (file_bytes(fd) == 0) return false;
        ssize_t got = ::read(fd, staging, read_piece);
        if (got < 0 && errno == EINTR) {
            n = 0;
            continue;
        }
        if (got <= 0) return false;
        rest = staging;
        n = static_cast<std::size_t>(got);
    }
}

void warn_text_after_eof(long long at, int row) {
    std::string message;
    compose_message(message, "text after the end-of-file mark (0x1A) at byte ", std::to_string(at), " is not loaded");
    show_error(error_warning, row, message);
}

}  // namespace

int load_file_text(const char* name, pool_pos dest, pool_pos end, pool_pos* out, int row, read_facts* facts) {
    read_facts found;
    if (facts) *facts = found;
    plat::unique_fd fd(::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        report_not_found(name, row);
        return -1;
    }
    found.stamp = stamp_of_descriptor(fd.get());
    // Non-blocking, so that opening a FIFO cannot hang; a read that waits
    // watches the keyboard and the signals (see waiting_output.h).

    // Loading may take a while: the screen shows where things stand, and
    // keeps up while the text comes in.
    plat::present_now();
    *out = dest;
    if (end - dest < 2) {
        // Not even a line end and the end-of-file mark fit.
        warn_too_big(name, row);
        return -1;
    }
    pool_pos limit = end - load_reserve;
    pool_pos pos = dest;  // end of the converted text
    long lines = 0;
    long long offset = 0;  // of the first byte in staging, in the file
    int result = 0;
    {
        std::size_t size = file_bytes(fd.get());
        pool_pos fill_end = dest;  // the pages the text will take, not past the limit
        if (size > 0 && limit > dest)
            fill_end = size + read_slack < static_cast<std::size_t>(limit - dest) ? dest + size + read_slack : limit;
        pool_prefault ahead(dest, fill_end);

        std::size_t kept = 0;  // a CR kept back from the last piece: its LF may come next
        for (;;) {
            if (pos >= limit) {
                warn_too_big(name, row);
                result = 1;
                break;
            }
            ssize_t got = plat::read_waiting(fd.get(), staging + kept, read_piece);
            if (got < 0) {
                std::string message;
                compose_message(message, "error reading file '", name, "'");
                show_error(error_warning, row, message);
                *out = pos;
                found.line_ends = lines;
                if (facts) *facts = found;
                return -1;
            }
            if (got > 0) plat::present_if_due();
            std::size_t n = kept + static_cast<std::size_t>(got);
            kept = got > 0 && staging[n - 1] == '\r' ? 1 : 0;
            converted_text c = convert_read_text(staging, n - kept, pos, limit);
            // Every byte taken and not stored is a CR dropped before its LF.
            const long crlf = static_cast<long>(static_cast<pool_count>(c.used) - (c.end - pos));
            found.crlf_line_ends += crlf;
            found.lf_line_ends += c.line_ends - crlf;
            if (c.eof && text_follows(fd.get(), staging + c.used + 1, n - c.used - 1))
                found.text_after_eof_at = offset + static_cast<long long>(c.used);
            offset += static_cast<long long>(n - kept);
            pos = c.end;
            lines += c.line_ends;
            if (c.full || pos >= limit) {
                warn_too_big(name, row);
                result = 1;
                break;
            }
            if (c.eof || got == 0) break;
            if (kept) staging[0] = '\r';
        }
    }
    if (pos > dest && pos[-1] != line_end) {
        *pos++ = line_end;
        ++lines;
    }
    *out = pos;
    found.line_ends = lines;
    if (facts) *facts = found;
    if (found.text_after_eof_at >= 0) warn_text_after_eof(found.text_after_eof_at, row);
    return result;
}

int load_at_text_end(const char* name, read_facts* facts) {
    state.load_end = state.text_end;
    return load_file_text(name, state.text_end, state.pool_end, &state.load_end, state.message_row, facts);
}

}  // namespace jex
