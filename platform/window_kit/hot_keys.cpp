/*
 * Keeps one routine per key code in a list searched from the start.
 */
#include "platform/window_kit/hot_keys.h"

#include <vector>

namespace kit {

namespace {

struct hot_key {
    std::uint16_t code;
    kit_routine routine;
};

std::vector<hot_key>& hot_keys() {
    static std::vector<hot_key> list;
    return list;
}

}  // namespace

// A null routine makes hot_key_routine answer as if the code were not set, so wait_kit_event
// passes the key on.
void set_hot_key(std::uint16_t code, kit_routine routine) {
    for (auto& h : hot_keys()) {
        if (h.code == code) {
            h.routine = routine;
            return;
        }
    }
    hot_keys().push_back({code, routine});
}

void remove_all_hot_keys() { hot_keys().clear(); }

kit_routine hot_key_routine(std::uint16_t code) {
    for (const auto& h : hot_keys())
        if (h.code == code) return h.routine;
    return nullptr;
}

}  // namespace kit
