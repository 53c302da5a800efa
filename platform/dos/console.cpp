#include "platform/dos/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace plat {

namespace {

// The bytes after the first of a key arrive together; this long is waited
// for each of them.
constexpr int rest_of_key_ms = 50;

constexpr int ended_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int signal_count = sizeof ended_signals / sizeof ended_signals[0];

termios saved_terminal;
volatile sig_atomic_t terminal_changed = 0;
struct sigaction previous_actions[signal_count];
bool handled[signal_count];

// A signal that ends the program while a key is awaited (Ctrl-C) gives the
// terminal its echo and line mode back first, then acts as it did before.
void on_ending_signal(int sig) {
    int saved_errno = errno;
    if (terminal_changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
    terminal_changed = 0;
    for (int i = 0; i < signal_count; ++i)
        if (ended_signals[i] == sig) sigaction(sig, &previous_actions[i], nullptr);
    raise(sig);
    errno = saved_errno;
}

// Single keys without echo while it lives, on a terminal.
class single_keys {
public:
    single_keys() {
        if (tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_ending_signal;
        sigemptyset(&sa.sa_mask);
        // A signal that is ignored stays so.
        for (int i = 0; i < signal_count; ++i) {
            handled[i] = sigaction(ended_signals[i], nullptr, &previous_actions[i]) == 0 &&
                         previous_actions[i].sa_handler != SIG_IGN;
            if (handled[i]) sigaction(ended_signals[i], &sa, nullptr);
        }
        termios single = saved_terminal;
        single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        single.c_cc[VMIN] = 1;
        single.c_cc[VTIME] = 0;
        terminal_changed = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &single);
        active_ = true;
    }
    ~single_keys() {
        if (!active_) return;
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
        terminal_changed = 0;
        for (int i = 0; i < signal_count; ++i)
            if (handled[i]) sigaction(ended_signals[i], &previous_actions[i], nullptr);
    }
    single_keys(const single_keys&) = delete;
    single_keys& operator=(const single_keys&) = delete;

private:
    bool active_ = false;
};

// One byte: waits `wait_ms` for it (forever when negative); -1 when none came.
int read_byte(int wait_ms) {
    if (wait_ms >= 0) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int r;
        do {
            r = poll(&p, 1, wait_ms);
        } while (r < 0 && errno == EINTR);
        if (r <= 0) return -1;
    }
    unsigned char ch = 0;
    ssize_t n;
    do {
        n = read(STDIN_FILENO, &ch, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 ? ch : -1;
}

// The rest of a key that began with ESC: a CSI sequence up to its final
// byte, an SS3 sequence's one byte, or the one key after ESC (Alt).
void skip_escape_sequence() {
    int next = read_byte(rest_of_key_ms);
    if (next == '[') {
        for (int b = read_byte(rest_of_key_ms); b >= 0; b = read_byte(rest_of_key_ms))
            if (b >= 0x40 && b <= 0x7E) return;
    } else if (next == 'O') {
        read_byte(rest_of_key_ms);
    }
}

// A UTF-8 character from its first byte: its code point, or not_a_character
// when the bytes are no UTF-8.
int rest_of_utf8(int first, std::string& bytes) {
    int more = -1;
    if (first >= 0xC2 && first <= 0xDF) more = 1;
    if (first >= 0xE0 && first <= 0xEF) more = 2;
    if (first >= 0xF0 && first <= 0xF4) more = 3;
    if (more < 0) return console_not_a_character;
    int code = first & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        int b = read_byte(rest_of_key_ms);
        if (b < 0 || (b & 0xC0) != 0x80) return console_not_a_character;
        bytes += static_cast<char>(b);
        code = (code << 6) | (b & 0x3F);
    }
    return code;
}

// One whole key: its character (code point) and its bytes, or
// console_not_a_character; -1 at the end of input.
int read_one_key(std::string& bytes) {
    single_keys raw;
    bytes.clear();
    int first = read_byte(-1);
    if (first < 0) return -1;
    bytes += static_cast<char>(first);
    if (first == 0x1B) {
        skip_escape_sequence();
        return console_not_a_character;
    }
    if (first < 0x20 || first == 0x7F) return console_not_a_character;
    if (first < 0x80) return first;
    return rest_of_utf8(first, bytes);
}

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
    std::string bytes;
    return read_one_key(bytes);
}

int console_read_key_echo() {
    std::string bytes;
    for (;;) {
        int ch = read_one_key(bytes);
        if (ch == console_not_a_character) continue;
        if (ch >= 0) console_write(bytes);
        return ch;
    }
}

void console_clear_screen() {
    // Redirected output gets no escape sequences.
    if (isatty(STDOUT_FILENO)) console_write("\x1b[H\x1b[2J");
}

}  // namespace plat
