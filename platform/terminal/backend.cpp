#include "platform/terminal/backend.h"

#include "platform/terminal/headless_backend.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/termination.h"

namespace plat {

namespace {
backend* active = nullptr;
}

backend& current_backend() {
    static headless_backend fallback;
    return active ? *active : fallback;
}

void set_backend(backend* b) { active = b; }

void backend::end_if_terminating() {
    if (int sig = pending_termination_signal()) end_by_signal(sig);
}

}  // namespace plat
