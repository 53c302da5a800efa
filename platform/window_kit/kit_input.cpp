#include "platform/window_kit/kit_input.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/pending_keys.h"

namespace kit {

namespace {

struct kit_input_state {
    kit_routine idle = nullptr;
    bool in_idle = false;  // the idle hook is not re-entered from inside itself
};

kit_input_state in;

// The next key from the pending queue or the keyboard, if one is there.
bool take_key(std::uint16_t& code) {
    if (pending_key_waiting()) {
        code = pop_pending_key();
        return true;
    }
    if (plat::kbhit_no_wait()) {
        code = plat::read_keystroke().code;
        return true;
    }
    return false;
}

}  // namespace

void set_idle_hook(kit_routine hook) { in.idle = hook; }

kit_event wait_kit_event() {
    // Buttons already held when the wait starts are not news.
    int held = plat::mouse_read_state_buttons();
    for (;;) {
        std::uint16_t code = 0;
        if (take_key(code)) {
            if (kit_routine hot = hot_key_routine(code)) {
                hot();
                held = plat::mouse_read_state_buttons();
                continue;
            }
            kit_event ev;
            ev.code = code;
            return ev;
        }
        // The one wait of this turn: nothing changes until input arrives.
        plat::mouse_status s = plat::mouse_wait(plat::input_wait());
        if (in.idle && !in.in_idle) {
            unsigned long reads = mouse_status_reads();
            offer_mouse_status(s);
            in.in_idle = true;
            in.idle();
            in.in_idle = false;
            withdraw_mouse_status();
            if (mouse_status_reads() != reads) {
                // The hook ran a command that read the mouse itself: what was
                // pressed before belongs to that command.
                held = plat::mouse_read_state_buttons();
                continue;
            }
        }
        if (pending_key_waiting() || plat::kbhit_no_wait()) continue;
        int pressed = s.buttons & ~held;
        held = s.buttons;
        if (mouse_support() < mouse_full_support) continue;
        if (pressed & plat::mouse_right) {
            kit_event ev;
            ev.kind = kit_event::type::right_press;
            ev.code = key_esc;
            ev.row = s.row;
            ev.col = s.col;
            return ev;
        }
        if (pressed & plat::mouse_left) {
            kit_event ev;
            ev.kind = kit_event::type::left_press;
            ev.row = s.row;
            ev.col = s.col;
            return ev;
        }
    }
}

std::uint16_t get_kit_key() {
    for (;;) {
        kit_event ev = wait_kit_event();
        if (ev.kind != kit_event::type::left_press) return ev.code;
    }
}

void reset_kit_input() {
    in = kit_input_state{};
    remove_all_hot_keys();
    reset_mouse_support();
}

}  // namespace kit
