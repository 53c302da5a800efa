// The install program: the package from the current directory into \fenk and
// \fenk\docs on a drive chosen by letter (FENK_DRIVES maps letters to
// directories).
#include "installer/install_program.h"
#include "platform/dos/console.h"
#include "platform/terminal/signals.h"

int main() {
    // A full disk is a write error; Ctrl-C removes an unfinished copy.
    plat::ignore_write_signals();
    plat::install_removal_handlers();
    installer::installer_console con;
    con.read_key_with_echo = plat::console_read_key_echo;
    con.print = plat::console_write;
    con.clear_screen = plat::console_clear_screen;
    return installer::run_installer(con);
}
