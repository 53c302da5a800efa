// For the replace tests: a key script that notes the screen each time the
// program takes a key (so every question and warning can be read back), and
// the outcome of a replace as one comparable record.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/headless_backend.h"

namespace jex_test {

class recording_keys : public plat::headless_backend {
public:
    // Every screen row, characters then attributes, when a key was taken.
    std::vector<std::string> screens;
    std::optional<plat::input_event> next_event(int timeout_ms, bool asking) override;
};

// The whole screen, characters and attributes.
std::string whole_screen();
// The rows of a screen from whole_screen that hold a text, characters only.
std::string rows_with(const std::string& screen, const std::string& text);

// Everything a replace leaves behind: the files (text and records), every
// window's place, text_end, and the screen.
struct replace_outcome {
    std::vector<std::string> files;
    std::vector<std::string> windows;
    std::string screen;
    bool operator==(const replace_outcome&) const = default;
};
replace_outcome outcome_now();

}  // namespace jex_test
