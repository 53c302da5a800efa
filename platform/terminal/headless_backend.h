// The headless backend: input comes from a script of keystrokes, mouse reports
// and waits; the clock is virtual, so a pause advances it at once. When the
// script is used up and the program keeps asking for keys, the run ends
// (script_used_up is thrown to the test that started it).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/backend.h"

namespace plat {

struct script_item {
    enum class type { key, mouse, wait, paste, resize, signal } kind = type::key;
    keystroke key{};
    mouse_report mouse{};
    int wait_ms = 0;  // wait: how long; signal: the signal's number
    std::string text;
    terminal_size size{};
};

class headless_backend : public backend {
public:
    explicit headless_backend(bool colour = true) : colour_(colour) {}
    ~headless_backend() override;  // a signal of its script not taken yet goes with it

    // Space-separated key names ("F5 Shift-Alt-1 Enter"); see key_names.h.
    headless_backend& keys(std::string_view names);
    // Each character typed as its key.
    headless_backend& type(std::string_view text);
    headless_backend& key(const keystroke& k);
    // A mouse report: buttons held (1 left, 2 right) at a 0-based cell.
    headless_backend& mouse(int buttons, int row, int col);
    // A turn of the mouse wheel (-1 up, 1 down) with the pointer on a cell
    // and no button held.
    headless_backend& wheel(int direction, int row, int col);
    // Nothing arrives for ms milliseconds of the virtual clock.
    headless_backend& wait(int ms);
    // A paste of `text` (code page 437, lines ended by LF), as one event.
    headless_backend& paste(std::string_view text);
    // The terminal takes a new size (a resize event arrives).
    headless_backend& resize(int rows, int cols = 80);
    // A termination signal arrives and is noted as its handler notes it;
    // what the script holds next is delivered before the program looks at
    // the note (as when the signal comes while it works). Every next_event
    // looks first, as the terminal's does.
    headless_backend& signal(int sig);
    // The terminal's size before the script runs (80x25 unless set).
    headless_backend& start_size(int rows, int cols = 80);

    bool script_done() const { return script_.empty(); }
    int frames() const { return frames_; }
    // Called with the screen each time it is presented (tests of what is seen).
    std::function<void(const text_screen&)> on_present;
    // Virtual idle time after the script ran out before the run is ended.
    int idle_limit_ms = 60000;

    void present(const text_screen& s) override;
    std::optional<input_event> next_event(int timeout_ms, bool asking) override;
    std::uint64_t now_ms() override { return clock_ms_; }
    void sleep_ms(int ms) override;
    bool colour() const override { return colour_; }
    terminal_size size() const override { return size_; }
    bool headless() const override { return true; }
    // Counts of the terminal hand-overs to child programs and back.
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    int suspends = 0;
    int resumes = 0;

private:
    std::deque<script_item> script_;
    std::uint64_t clock_ms_ = 0;
    std::uint64_t wait_until_ = 0;
    bool waiting_ = false;
    int idle_ms_ = 0;
    int frames_ = 0;
    bool colour_;
    terminal_size size_{};
};

}  // namespace plat
