/*
 * Limits how often the screen is presented by remembering the generation and the backend's clock
 * at the last frame.
 */
#include "platform/terminal/frame.h"

#include <cstdint>

#include "platform/pc/text_screen.h"
#include "platform/terminal/backend.h"

namespace plat {

namespace {
constexpr std::uint64_t frame_interval_ms = 33;
std::uint64_t last_shown_ms = 0;
std::uint64_t last_shown_generation = ~std::uint64_t{0};
}  // namespace

bool frame_due() { return current_backend().now_ms() - last_shown_ms >= frame_interval_ms; }

void present_now() {
    auto& s = screen();
    // Returning here leaves last_shown_ms alone, so a frame that was due stays due for the next
    // change.
    if (s.generation == last_shown_generation) return;
    current_backend().present(s);
    last_shown_generation = s.generation;
    // Read after present, so time spent drawing does not count towards the interval.
    last_shown_ms = current_backend().now_ms();
}

void restart_frame_interval() { last_shown_ms = current_backend().now_ms(); }

void present_if_due() {
    if (frame_due()) present_now();
}

}  // namespace plat

namespace plat {
void forget_shown_frame() {
    last_shown_generation = ~std::uint64_t{0};
    last_shown_ms = 0;
}
}  // namespace plat
