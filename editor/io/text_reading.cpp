#include "editor/io/text_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/messages.h"
#include "editor/io/text_conversion.h"
#include "platform/terminal/frame.h"
#include "platform/util/unique_fd.h"

namespace jex {

void warn_too_big(const char* name, int row) {
    std::string message;
    compose_message(message, "file '", name, "'too big");
    show_error(error_warning, row, message);
}

namespace {

// Reads go straight into the pool, a piece at a time, and are converted
// where they land while the piece is still in the cache.
constexpr pool_count read_chunk = pool_count{1} << 20;

void report_not_found(const char* name, int row) {
    std::string message;
    compose_message(message, "File '", name, "'not found or error loading file");
    saved_row under;
    save_row(row, under);
    show_prompt(message, row);
    read_key();
    restore_row(row, under);
}

}  // namespace

int load_file_text(const char* name, pool_pos dest, pool_pos end, pool_pos* out, int row) {
    plat::unique_fd fd(::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        report_not_found(name, row);
        return -1;
    }
    // Non-blocking only so that opening a FIFO cannot hang; reads may wait.
    int flags = fcntl(fd.get(), F_GETFL);
    if (flags >= 0) fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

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
    pool_pos pos = dest;        // end of the converted text
    bool pending_cr = false;    // the text ends in a CR whose LF may come next
    int result = 0;
    bool done = false;
    while (!done) {
        if (pos >= limit) {
            warn_too_big(name, row);
            result = 1;
            break;
        }
        pool_count want = limit - pos < read_chunk ? limit - pos : read_chunk;
        ssize_t got = ::read(fd.get(), pos, static_cast<std::size_t>(want));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            std::string message;
            compose_message(message, "error reading file '", name, "'");
            show_error(error_warning, row, message);
            *out = pos;
            return -1;
        }
        if (got == 0) break;
        plat::present_if_due();
        // CR LF becomes LF where the bytes landed; the first 0x1A ends the text.
        pos = drop_cr_before_lf(pending_cr ? pos - 1 : pos, pos + got, &done);
        pending_cr = pos > dest && pos[-1] == '\r';
        if (pos >= limit) {
            warn_too_big(name, row);
            result = 1;
            break;
        }
    }
    if (pos > dest && pos[-1] != line_end) *pos++ = line_end;
    *out = pos;
    return result;
}

int load_at_text_end(const char* name) {
    state.load_end = state.text_end;
    return load_file_text(name, state.text_end, state.pool_end, &state.load_end, state.message_row);
}

}  // namespace jex
