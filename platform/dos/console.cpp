/*
 * Byte-level console input and output on the standard descriptors, with the terminal mode switched
 * just for the length of one key read.
 */
#include "platform/dos/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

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
    // A failed tcgetattr means input is a pipe or file, which is read as it is.
    termios saved;
    bool tty = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios single = saved;
        // Without ICANON a key arrives before Enter; without ECHO, console_read_key_echo can print
        // it exactly once.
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
    // The unsigned byte keeps 0xFF as 255, distinct from -1.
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
    // Redirected output gets no escape sequences.
    if (isatty(STDOUT_FILENO)) console_write("\x1b[H\x1b[2J");
}

}  // namespace plat
