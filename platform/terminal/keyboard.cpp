#include "platform/pc/keyboard.h"

#include <deque>

#include "platform/pc/input_news.h"
#include "platform/pc/mouse.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/frame.h"

namespace plat {

namespace {

// How long one poll of an idle keyboard waits for input: a few milliseconds,
// and longer once nothing has arrived for a while, so that a program polling
// in a loop costs next to no CPU. A program with nothing to do but wait for
// input waits far longer (input ends the wait at once), unless a mouse button
// is held: what the button does then repeats every few milliseconds. The
// headless backend always uses the short wait, which keeps virtual time the
// same from run to run.
constexpr int poll_wait_ms = 5;
constexpr int idle_poll_wait_ms = 25;
constexpr int input_wait_ms = 1000;
constexpr std::uint64_t idle_after_ms = 500;

struct keyboard_state {
    std::deque<keystroke> queue;
    std::uint64_t last_input_ms = 0;
    std::uint8_t last_shift = shift_num_lock;
    int getch_pending = -1;  // the scan code getch hands out after a 0 / 0xE0 prefix
};

keyboard_state kb;

}  // namespace

namespace {

// Takes input until a keystroke or a mouse button change has arrived (true)
// or nothing more comes within wait_ms (false); mouse motion is merged.
bool take_input(int wait_ms, bool asking) {
    for (;;) {
        auto ev = current_backend().next_event(wait_ms, asking);
        if (!ev) return false;
        kb.last_input_ms = current_backend().now_ms();
        if (ev->kind == input_event::type::key) {
            kb.queue.push_back(ev->key);
            return true;
        }
        if (ev->kind == input_event::type::paste) {
            hold_paste(std::move(ev->text));
            kb.queue.push_back({paste_keystroke, kb.last_shift});
            return true;
        }
        if (ev->kind == input_event::type::resize && resize_keystrokes_wanted()) {
            kb.queue.push_back({resize_keystroke, kb.last_shift});
            return true;
        }
        if (ev->kind == input_event::type::mouse) {
            int before = mouse_read_state_buttons();
            mouse_report_arrived(ev->mouse.buttons, ev->mouse.row, ev->mouse.col);
            if (mouse_keystrokes_wanted()) {
                const mouse_report& m = ev->mouse;
                bool pressed = (m.buttons & mouse_left) && !(before & mouse_left);
                if (pressed || m.wheel != 0) {
                    mouse_action a = m.wheel < 0   ? mouse_action::wheel_up
                                     : m.wheel > 0 ? mouse_action::wheel_down
                                                   : mouse_action::left_press;
                    hold_mouse_news({a, m.row, m.col});
                    kb.queue.push_back({mouse_keystroke, kb.last_shift});
                    return true;
                }
                wait_ms = 0;
                continue;
            }
            // A press or release is news the program must see; motion is merged.
            if (ev->mouse.buttons != before) return true;
        }
        wait_ms = 0;
    }
}

}  // namespace

void pump_input(int timeout_ms, bool asking) {
    if (!kb.queue.empty()) return;
    // Input that has already arrived is taken before the screen is sent: the
    // next key would replace that frame before anyone saw it. A long burst
    // still shows its progress about 30 times a second.
    if (take_input(0, false)) {
        present_if_due();
        return;
    }
    present_now();  // the program waits: let the user see where it stands
    if (take_input(timeout_ms, asking)) restart_frame_interval();
}

int idle_poll_wait() {
    backend& b = current_backend();
    if (b.headless()) return poll_wait_ms;
    return b.now_ms() - kb.last_input_ms > idle_after_ms ? idle_poll_wait_ms : poll_wait_ms;
}

int input_wait() {
    if (current_backend().headless() || mouse_read_state_buttons() != 0) return idle_poll_wait();
    return input_wait_ms;
}

bool key_waiting() {
    if (!kb.queue.empty()) return true;
    pump_input(idle_poll_wait(), true);
    return !kb.queue.empty();
}

keystroke read_keystroke() {
    while (kb.queue.empty()) pump_input(1000, true);
    keystroke k = kb.queue.front();
    kb.queue.pop_front();
    kb.last_shift = k.shift;
    keystroke_read(k);
    return k;
}

std::uint8_t shift_state() { return kb.last_shift; }

bool enhanced_keyboard() { return true; }

void unread_keystroke(const keystroke& k) {
    keystroke_put_back(k);
    kb.queue.push_front(k);
}

bool kbhit_no_wait() { return !kb.queue.empty(); }

bool kbhit() { return kb.getch_pending >= 0 || key_waiting(); }

int getch() {
    if (kb.getch_pending >= 0) {
        int scan = kb.getch_pending;
        kb.getch_pending = -1;
        return scan;
    }
    keystroke k = read_keystroke();
    int ch = char_of(k.code);
    int scan = scan_of(k.code);
    if (scan != 0 && (ch == 0 || ch == 0xE0)) kb.getch_pending = scan;
    return ch;
}

void reset_keyboard() {
    kb = keyboard_state{};
    drop_pastes();
    set_resize_keystrokes(false);
    set_mouse_keystrokes(false);
    forget_shown_frame();
}

}  // namespace plat
