/*
 * Holds back key codes in a first-in, first-out queue.
 */
#include "platform/window_kit/pending_keys.h"

#include <deque>

namespace kit {

namespace {
std::deque<std::uint16_t> pending;
}

void push_pending_key(std::uint16_t code) { pending.push_back(code); }
bool pending_key_waiting() { return !pending.empty(); }
// The 0 for an empty queue looks the same as a pushed 0, so ask pending_key_waiting first.
std::uint16_t pop_pending_key() {
    if (pending.empty()) return 0;
    std::uint16_t k = pending.front();
    pending.pop_front();
    return k;
}
void clear_pending_keys() { pending.clear(); }

}  // namespace kit
