/*
 * Asks for a letter until plat::set_current_drive accepts one or the input ends, so a number other
 * than 0 names the drive that is now current.
 */
#include "installer/drive_choice.h"

#include "platform/dos/drives.h"

namespace installer {

namespace {

int folded(int ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

}  // namespace

drive_choice ask_for_drive(const installer_console& con) {
    int ch = con.read_key_with_echo();
    if (ch >= 0) con.print("\n");
    for (;;) {
        if (ch < 0) return {};
        if (folded(ch) < 'c') {
            // Digits and Enter sort below 'c' too and get this same message.
            con.print("\n    You must install to drive C: or greater: ");
        } else if (!plat::set_current_drive(folded(ch) - 96)) {
            // 'D' folds to 'd', which is 100, and 100 - 96 gives drive 4.
            con.print("\n    That drive is not available, type another: ");
        } else {
            return {static_cast<char>(ch), folded(ch) - 96};
        }
        ch = con.read_key_with_echo();
    }
}

}  // namespace installer
