/*
 * Holds the shared run settings and resets them on request.
 */
#include "formatter/conversion/session_defaults.h"

#include "platform/dos/paths.h"

namespace fenk {

run_settings session_defaults;

void init_session_defaults() {
    // This empties Write_Path too, so the directory is set afterwards.
    session_defaults = run_settings{};
    session_defaults.Write_Path = plat::current_directory();
}

}  // namespace fenk
