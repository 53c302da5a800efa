// The fenk program.
#include <memory>

#include "formatter/fenk_globals.h"
#include "formatter/fenk_program.h"
#include "platform/terminal/terminal_backend.h"

namespace {

// Kept at namespace scope so the backend outlives fenk_main; null until open_terminal runs.
std::unique_ptr<plat::backend> terminal;

void open_terminal() { terminal = plat::open_terminal_backend(); }

}  // namespace

int main(int argc, char** argv) {
    // Must be set first, as fenk_main reads it to choose its path.
    fenk::state.drawing = plat::on_terminal();
    return fenk::fenk_main(argc, argv, open_terminal);
}
