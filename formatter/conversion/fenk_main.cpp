// The fenk program.
#include <memory>

#include "formatter/conversion/fenk_globals.h"
#include "formatter/conversion/fenk_program.h"
#include "formatter/screens/interactive_mode.h"
#include "platform/terminal_backend.h"

namespace {

// Empty until open_terminal runs, then keeps the backend alive until the program ends.
std::unique_ptr<plat::backend> terminal;

void open_terminal() { terminal = plat::open_terminal_backend(); }

}  // namespace

int main(int argc, char** argv) {
    fenk.drawing = plat::on_terminal();
    // open_terminal is passed uncalled, so fenk_main decides when the terminal opens.
    return fenk_main(argc, argv, open_terminal, run_interactive_mode);
}
