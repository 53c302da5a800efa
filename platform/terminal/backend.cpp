/*
 * Holds the pointer to the chosen backend and supplies a headless one, built on first use, while
 * none is set.
 */
#include "platform/terminal/backend.h"

#include "platform/terminal/headless_backend.h"

namespace plat {

namespace {
backend* active = nullptr;
}

backend& current_backend() {
    static headless_backend fallback;
    return active ? *active : fallback;
}

void set_backend(backend* b) { active = b; }

}  // namespace plat
