// The Run command: pick a listing, optionally choose its header lines on the
// header-strip screen, convert it and show the result.
#pragma once

void run_command();
