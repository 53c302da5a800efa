// Where the installer's dialogue goes: the console of install_main, or a
// script and a transcript in tests.
#pragma once
#include <functional>
#include <string_view>

namespace installer {

struct installer_console {
    std::function<int()> read_key_with_echo;  // the key's character, -1 at the end of input
    std::function<void(std::string_view)> print;
    std::function<void()> clear_screen;
};

}  // namespace installer
