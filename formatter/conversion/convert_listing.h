// The listing conversion: one CD-ROM directory listing in, one line per file
// out, through the work files "amain.fnk" and "adesc.fnk" in the current
// directory.
#pragma once
#include <cstdint>
#include <string>

namespace fenk {

// Converts the listing under session_defaults (which it does not change) into
// Write_Path/NAME with Write_Mask. Returns the number of entry lines minus the
// header lines, or -1 after a failure it has reported. When FENK draws, the
// progress goes into the active window, which the caller has opened; a
// listing that cannot be opened ends FENK after a key.
std::int64_t convert_listing(const std::string& listing_name);

// Whether the last conversion failed. A listing with fewer lines than the
// header lines gives a negative count too, -1 among them, without failing.
bool last_conversion_failed();

}  // namespace fenk
