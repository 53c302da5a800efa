// The listing conversion: one CD-ROM directory listing in, one line per file
// out, through the work files "amain.fnk" and "adesc.fnk" in the current
// directory.
#pragma once
#include <cstdint>
#include <string>

namespace fenk {

// What a conversion came to. A listing with fewer lines than the header
// lines gives a negative count, -1 among them, without failing.
struct conversion_result {
    std::int64_t count = -1;  // entry lines minus header lines; -1 when failed
    bool failed = true;       // the conversion failed, and said so
};

// Converts the listing under session_defaults (which it does not change) into
// Write_Path/NAME with Write_Mask: the number of entry lines minus the header
// lines, or a failure it has reported. When FENK draws, the progress goes into
// the active window, which the caller has opened; a listing that cannot be
// opened ends FENK after a key.
conversion_result convert_listing(const std::string& listing_name);

}  // namespace fenk
