// The target drive: letters are asked for until one is C: or greater and can
// be made the current drive (which it then is).
#pragma once
#include "installer/installer_console.h"

namespace installer {

struct drive_choice {
    char letter = 0;  // as typed, upper or lower case
    int number = 0;   // a = 1, b = 2, ...
};

// Reads the first key with echo and a line end, then applies the rules to it
// and to every later key. number 0: the input ended first.
drive_choice ask_for_drive(const installer_console& con);

}  // namespace installer
