#include "platform/pc/clock.h"

#include <algorithm>

#include "platform/pc/keyboard.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/frame.h"

namespace plat {

std::uint64_t milliseconds() { return current_backend().now_ms(); }

std::uint32_t ticks() {
    // 18.2065 ticks a second, as the PC timer gives them.
    return static_cast<std::uint32_t>(milliseconds() * 182065 / 10000000);
}

void pause_until_key(int ms) {
    const std::uint64_t end = milliseconds() + static_cast<std::uint64_t>(std::max(ms, 0));
    present_now();
    for (;;) {
        if (kbhit_no_wait()) return;
        std::uint64_t now = milliseconds();
        if (now >= end) return;
        pump_input(static_cast<int>(end - now), false);  // a key ends the wait at once
    }
}

void sleep_milliseconds(int ms) {
    present_now();
    if (ms > 0) current_backend().sleep_ms(ms);
}

void delay_ticks(int n) {
    if (n > 0) sleep_milliseconds(static_cast<int>(n * 10000000LL / 182065));
}

}  // namespace plat
