#include "platform/dos/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

namespace {

// The length of the valid UTF-8 sequence at the start of t that is no
// control (1 for a printable ASCII byte), or 0.
std::size_t printable_sequence(std::string_view t) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char b = byte(0);
    if (b >= 0x20 && b < 0x7F) return 1;
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        if (b == 0xC2) low = 0xA0;  // U+0080 to U+009F are the C1 controls
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) low = 0xA0;   // overlong
        if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (t.size() < n || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string visible_text(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::size_t n = printable_sequence(text);
        if (n > 0) {
            shown.append(text.substr(0, n));
        } else {
            const auto b = static_cast<unsigned char>(text[0]);
            shown += "\\x";
            shown += hex[b >> 4];
            shown += hex[b & 0xF];
            n = 1;
        }
        text.remove_prefix(n);
    }
    return shown;
}

void console_write(std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

int console_read_key() {
    termios saved;
    bool tty = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios single = saved;
        single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        single.c_cc[VMIN] = 1;
        single.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single);
    }
    unsigned char ch = 0;
    ssize_t n;
    do {
        n = read(STDIN_FILENO, &ch, 1);
    } while (n < 0 && errno == EINTR);
    if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return n == 1 ? ch : -1;
}

int console_read_key_echo() {
    int ch = console_read_key();
    if (ch >= 0) {
        char c = static_cast<char>(ch);
        console_write(std::string_view(&c, 1));
    }
    return ch;
}

void console_clear_screen() {
    if (isatty(STDOUT_FILENO)) console_write("\x1b[H\x1b[2J");
}

}  // namespace plat
