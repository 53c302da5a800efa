// The Run command: pick a listing, optionally choose its header lines on the
// header-strip screen, convert it and show the result.
#pragma once

namespace fenk {

void run_command();

}  // namespace fenk
