// FENK's orderly exit: closes every window, gives back the screen and cursor
// it found, drops the kit's pending keys and ends with code 0.
#pragma once

namespace fenk {

[[noreturn]] void fenk_exit();

}  // namespace fenk
