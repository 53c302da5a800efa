#include "platform/terminal/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "platform/terminal/input_decoder.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal_render.h"
#include "platform/terminal/terminal_restore.h"

namespace plat {

namespace {

constexpr int esc_timeout_ms = 25;
// A paste that brings no byte for this long has ended (its end marker was
// lost): what comes after it is keys again.
constexpr std::uint64_t paste_silence_ms = 2000;
// How long after the start-up query its answer may still come.
constexpr std::uint64_t answer_due_ms = 100;
// Kitty keyboard flags: disambiguate, all keys as escape codes, associated text.
constexpr int kitty_flags = 1 | 8 | 16;

constexpr const char* enter_sequence =
    "\x1b[?1049h"  // alternate screen
    "\x1b[?2004h"  // bracketed paste: a paste comes as one text
    "\x1b[?7l"     // no auto-wrap
    "\x1b="        // application keypad: the grey keys apart from the main ones
    "\x1b[?1006h"  // SGR mouse reports
    "\x1b[>4;2m"   // modifyOtherKeys
    "\x1b[?u"      // kitty keyboard: which flags?
    "\x1b[c";      // primary device attributes (everyone answers)

constexpr const char* leave_sequence =
    "\x1b[<u"      // pop kitty keyboard flags (ignored when none were pushed)
    "\x1b[>4m"     // modifyOtherKeys off
    "\x1b[?2004l"  // bracketed paste off
    "\x1b[?1006l\x1b[?1002l\x1b[?1000l"
    "\x1b[?7h"
    "\x1b>"  // normal keypad
    "\x1b[0m\x1b[0 q\x1b[?25h"
    "\x1b[?1049l";

volatile sig_atomic_t resized = 0;

void on_resize(int) { resized = 1; }

class terminal_backend;
terminal_backend* the_terminal = nullptr;
void forget_backend(terminal_backend* b);

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal went away
        done += static_cast<std::size_t>(n);
    }
}

std::uint64_t monotonic_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000 + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}

class terminal_backend final : public backend {
public:
    terminal_backend(int in, int out, const termios& original, bool colour, mouse_reporting mouse)
        : in_(in), out_(out), original_(original), colour_(colour), mouse_(mouse) {}

    ~terminal_backend() override {
        leave();
        forget_backend(this);
    }

    void enter() {
        termios raw = original_;
        raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | INPCK | ISTRIP);
        raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
        raw.c_cflag |= CS8;
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        set_terminal_taken(true);
        tcsetattr(in_, TCSAFLUSH, &raw);
        write_all(out_, enter_sequence);
        // Button-event tracking: presses, releases and motion while a button
        // is held; or presses, releases and the wheel alone.
        write_all(out_, mouse_ == mouse_reporting::button_events ? "\x1b[?1002h" : "\x1b[?1000h");
        query_sent_ms_ = monotonic_ms();
        kitty_answered_ = false;
        query_done_ = false;
        read_size();
        render_ = render_state{};
        render_.term_rows = rows_;
        render_.term_cols = cols_;
        active_ = true;
    }

    void leave() {
        if (!active_) return;
        active_ = false;
        drain_query_answer();
        write_all(out_, leave_sequence);
        tcsetattr(in_, TCSAFLUSH, &original_);
        set_terminal_taken(false);
    }

    void present(const text_screen& s) override {
        if (!active_) return;
        take_terminal_after_stop();
        take_new_size();
        text_screen shown = s;
        shown.monochrome = s.monochrome || !colour_;
        std::string frame = render_frame(shown, render_);
        std::string cursor = render_cursor(shown, render_);
        if (frame.empty() && cursor == last_cursor_) return;
        std::string out = "\x1b[?2026h";
        out += frame;
        out += cursor;
        out += "\x1b[?2026l";
        last_cursor_ = cursor;
        write_all(out_, out);
    }

    std::optional<input_event> next_event(int timeout_ms, bool) override {
        std::uint64_t deadline = monotonic_ms() + static_cast<std::uint64_t>(timeout_ms > 0 ? timeout_ms : 0);
        for (;;) {
            if (!events_.empty()) {
                input_event ev = std::move(events_.front());  // a paste may be megabytes
                events_.pop_front();
                return ev;
            }
            check_termination();
            if (!events_.empty()) continue;  // a paste the ending cut short
            if (take_terminal_after_stop()) present(screen());
            if (follow_resize()) continue;
            std::uint64_t now = monotonic_ms();
            if (decoder_.in_paste && now >= last_read_ms_ + paste_silence_ms) {
                hand_over_paste_so_far();
                continue;
            }
            int wait = now >= deadline ? 0 : static_cast<int>(deadline - now);
            // An unfinished sequence waits at most the Esc timeout for its rest.
            if (!pending_.empty() && (wait > esc_timeout_ms || wait == 0)) wait = esc_timeout_ms;
            if (decoder_.in_paste) wait = std::min(wait, static_cast<int>(last_read_ms_ + paste_silence_ms - now));
            bool got = read_input(wait);
            decode(!got && !pending_.empty());
            if (events_.empty() && !got && monotonic_ms() >= deadline) return std::nullopt;
        }
    }

    std::uint64_t now_ms() override { return monotonic_ms() - start_ms_; }

    void sleep_ms(int ms) override {
        timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) check_termination();
    }

    void suspend() override { leave(); }
    void resume() override { enter(); }
    bool colour() const override { return colour_; }
    terminal_size size() const override { return {rows_, cols_}; }
    void end_if_terminating() override { check_termination(); }
    int input_fd() const override { return in_; }

private:
    // After SIGWINCH: the terminal's new size is read, and the next frame
    // clears the terminal and sends the whole screen.
    bool take_new_size() {
        if (!resized) return false;
        resized = 0;
        read_size();
        render_.valid = false;
        render_.term_rows = rows_;
        render_.term_cols = cols_;
        events_.push_back(resize_event(rows_, cols_));
        return true;
    }

    // While the program waits for input, a resize is answered at once: the
    // whole screen is sent again, and the program hears of the new size.
    bool follow_resize() {
        if (!active_ || !take_new_size()) return false;
        present(screen());
        return true;
    }

    void read_size() {
        winsize ws;
        if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
            rows_ = ws.ws_row;
            cols_ = ws.ws_col;
        }
    }

    // A program that ends at once must not leave the terminal's answer to the
    // start-up query behind for the shell: wait for it, but only until the
    // answer is due. Every terminal answers the device attributes request
    // sent with the query, within a round trip; one that has not answered by
    // then never will, and a program that ran longer waits not at all.
    void drain_query_answer() {
        while (!query_done_) {
            std::uint64_t now = monotonic_ms();
            if (now >= query_sent_ms_ + answer_due_ms) return;
            pollfd p{in_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(query_sent_ms_ + answer_due_ms - now)) <= 0) continue;
            char buf[256];
            ssize_t n = read(in_, buf, sizeof buf);
            if (n <= 0) return;
            pending_.append(buf, static_cast<std::size_t>(n));
            decode(false);
        }
    }

    bool read_input(int wait_ms) {
        pollfd p{in_, POLLIN, 0};
        int r = poll(&p, 1, wait_ms);
        if (r <= 0) return false;
        // Stopped between the poll and the read and continued, the terminal
        // is in its own (line) mode until we take it again: a read with
        // nothing waiting would then block until a line end is typed.
        int waiting = 0;
        if (!(p.revents & (POLLHUP | POLLERR)) && ioctl(in_, FIONREAD, &waiting) == 0 && waiting <= 0) return false;
        char buf[4096];
        ssize_t n = read(in_, buf, sizeof buf);
        if (n <= 0) {
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) hang_up();
            return false;
        }
        pending_.append(buf, static_cast<std::size_t>(n));
        last_read_ms_ = monotonic_ms();
        return true;
    }

    void decode(bool flush) {
        if (pending_.empty()) return;
        decode_result r = decode_input(pending_, flush, decoder_);
        pending_.erase(0, r.consumed);
        if (flush && !decoder_.in_paste) pending_.clear();
        for (auto& ev : r.events) {
            if (ev.kind == input_event::type::reply) {
                take_reply(ev.reply);
                continue;
            }
            events_.push_back(std::move(ev));
        }
    }

    void take_reply(const terminal_reply& reply) {
        if (query_done_) return;
        if (reply.kind == terminal_reply_kind::kitty_keyboard_flags) {
            kitty_answered_ = true;
        } else {
            query_done_ = true;
            if (kitty_answered_) write_all(out_, "\x1b[>" + std::to_string(kitty_flags) + "u");
        }
    }

    // Continued after a stop (SIGTSTP): raw mode again, and the next frame
    // draws the whole screen.
    bool take_terminal_after_stop() {
        if (!take_continued() || !active_) return false;
        int rows = rows_, cols = cols_;
        // A paste under way when we stopped never ends: the rest of it went
        // to whoever read the terminal meanwhile, or was dropped with the
        // terminal's input. Without this every key after fg would join it.
        hand_over_paste_so_far();
        enter();
        // A resize while we were stopped went to the shell, not to us.
        if (rows_ != rows || cols_ != cols) resized = 1;
        return true;
    }

    void check_termination() {
        int sig = ending_ ? ending_ : pending_termination_signal();
        if (!sig) return;
        clear_pending_termination();
        // A paste under way is text the user gave: the program gets what has
        // come of it first, so that the rescue holds it, and the ending
        // follows at the next wait.
        if (take_cut_paste()) {
            ending_ = sig;
            return;
        }
        end_by_signal(sig);
    }

    // The rest of a paste the terminal is still sending is read (until its
    // end marker, until nothing more comes, at most a few seconds), so that it goes neither lost
    // nor to the shell after us; then what there is of it becomes one paste.
    bool take_cut_paste() {
        if (!decoder_.in_paste) return false;
        std::size_t queued = events_.size();
        char buf[65536];
        std::uint64_t give_up = monotonic_ms() + 3000;
        while (decoder_.in_paste && monotonic_ms() < give_up) {
            pollfd p{in_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) break;
            ssize_t n = read(in_, buf, sizeof buf);
            if (n <= 0) break;
            pending_.append(buf, static_cast<std::size_t>(n));
            decode(false);
        }
        hand_over_paste_so_far();
        return events_.size() > queued;
    }

    // A paste that will not be finished becomes one paste of what has come.
    // What the decoder held back is the start of the end marker (the stop or
    // the silence cut it off), not text.
    void hand_over_paste_so_far() {
        if (!decoder_.in_paste) return;
        std::string bytes = std::move(decoder_.paste);
        constexpr std::string_view end_marker = "\x1b[201~";
        if (end_marker.substr(0, pending_.size()) != pending_) bytes += pending_;
        pending_.clear();
        decoder_.paste.clear();
        decoder_.in_paste = false;
        events_.push_back(paste_event(paste_text_of(bytes)));
    }

    // The terminal is gone: treat it as SIGHUP.
    void hang_up() {
        ending_ = SIGHUP;
        check_termination();
    }

    int in_, out_;
    termios original_;
    bool colour_;
    mouse_reporting mouse_;
    bool active_ = false;
    bool kitty_answered_ = false;
    bool query_done_ = false;
    std::uint64_t query_sent_ms_ = 0;
    std::uint64_t last_read_ms_ = 0;  // when input last arrived
    int ending_ = 0;  // the signal that ends us once a cut paste is taken
    int rows_ = screen_rows, cols_ = screen_cols;
    render_state render_;
    std::string last_cursor_;
    std::string pending_;
    std::deque<input_event> events_;
    decoder_state decoder_;
    std::uint64_t start_ms_ = monotonic_ms();
};

void forget_backend(terminal_backend* b) {
    if (the_terminal != b) return;
    the_terminal = nullptr;
    forget_terminal();
    set_backend(nullptr);
}

void restore_at_exit() {
    if (the_terminal) the_terminal->leave();
    forget_terminal();
}

bool terminal_has_colour() {
    const char* no_colour = std::getenv("NO_COLOR");
    if (no_colour && *no_colour) return false;
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::strcmp(term, "dumb") == 0) return false;
    return true;
}

}  // namespace

bool on_terminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

std::unique_ptr<backend> open_terminal_backend(mouse_reporting mouse) {
    if (!on_terminal()) return nullptr;
    termios original;
    if (tcgetattr(STDIN_FILENO, &original) != 0) return nullptr;
    install_fatal_signal_handlers();
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_resize;
    sigaction(SIGWINCH, &sa, nullptr);
    remember_terminal(STDOUT_FILENO, original, leave_sequence);
    install_suspend_handling(restore_terminal_now);
    auto b = std::make_unique<terminal_backend>(STDIN_FILENO, STDOUT_FILENO, original, terminal_has_colour(), mouse);
    screen().monochrome = !b->colour();
    b->enter();
    the_terminal = b.get();
    add_exit_hook(restore_at_exit);
    std::atexit([] { restore_at_exit(); });
    set_backend(b.get());
    return b;
}

}  // namespace plat
