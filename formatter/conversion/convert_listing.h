// The listing conversion: one CD-ROM directory listing in, one line per file
// out, through the work files "amain.fnk" and "adesc.fnk" in the current
// directory (or a private one when the current directory takes no file).
// The engine takes everything it needs as arguments, shows only the progress
// it is given, and returns every failure to its caller, which says it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formatter/conversion/session_defaults.h"

namespace fenk {

class conversion_progress;

// Why a conversion failed.
enum class conversion_failure {
    none,
    listing_not_found,     // " NAME - File not found"
    work_files_in_use,     // another conversion holds the current directory's work files
    cannot_write_files,    // no work file could be made anywhere
    amain_write,           // "amain.fnk" could not be created or written
    adesc_write,           // "adesc.fnk" likewise
    amain_read,            // "amain.fnk" could not be reopened or read
    adesc_read,            // "adesc.fnk" likewise
    listing_read,          // the listing could not be read to its end
    new_write,             // the output file could not be created or written
    listing_is_work_file,  // the listing is a work file of the current directory
    output_is_listing,     // the output would replace the listing
    output_is_work_file,   // the output would replace a work file
};

// What a conversion came to. A listing with fewer lines than the header
// lines gives a negative count, -1 among them, without failing.
struct conversion_result {
    std::int64_t count = -1;  // entry lines minus header lines; -1 when failed
    conversion_failure failure = conversion_failure::none;
    std::string listing;                 // the listing's name as used (a "." added to one without)
    std::vector<std::string> leftovers;  // unfinished outputs of killed conversions beside the output
    bool failed() const { return failure != conversion_failure::none; }
};

// Converts the listing `listing_name` under `settings` into
// Write_Path/NAME with Write_Mask: the number of entry lines minus the header
// lines, or the failure. The progress goes to `progress`.
conversion_result convert_listing(const std::string& listing_name, const run_settings& settings,
                                  conversion_progress& progress);

}  // namespace fenk
