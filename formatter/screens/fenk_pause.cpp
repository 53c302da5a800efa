/*
 * Waits through the platform's key-aware pause, or polls keys, buttons and clock in a loop. The
 * clock is tested last, so a wait of 0 ms still checks the key and buttons once.
 */
#include "formatter/screens/fenk_pause.h"

#include <cstdint>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/window_kit/mouse_support.h"

namespace fenk {

void fenk_pause(int milliseconds) { plat::pause_until_key(milliseconds); }

bool fenk_pause_while_held(int milliseconds, int buttons) {
    const std::uint64_t end = plat::milliseconds() + static_cast<std::uint64_t>(milliseconds);
    for (;;) {
        if (plat::kbhit_no_wait()) return false;
        if (kit::mouse_status().buttons != buttons) return false;
        if (plat::milliseconds() >= end) return true;
    }
}

}  // namespace fenk
