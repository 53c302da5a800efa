// The kit's own queue of keys held back for later (a menu that read a key it
// did not use puts it here for whoever reads next).
#pragma once
#include <cstdint>

namespace kit {

void push_pending_key(std::uint16_t code);
bool pending_key_waiting();
std::uint16_t pop_pending_key();
void clear_pending_keys();

}  // namespace kit
