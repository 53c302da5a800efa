// The windows around a conversion, for command-line mode and the Run command:
// the "Processing" and progress windows, the failure reports and the result
// window (or, from a script, the result on standard output).
#pragma once
#include <string>

#include "formatter/conversion/convert_listing.h"

namespace fenk {

// The text of the result window for a count, or the failure text.
std::string result_text(const std::string& listing, const conversion_result& result);
// Opens the result window (rows 12-14, columns 15-65) showing result_text; a
// text too long for it loses its start.
void show_result_window(const std::string& listing, const conversion_result& result);
// Opens the "Processing: NAME" window and the progress window.
void open_processing_windows(const std::string& listing);
// Converts the listing under session_defaults with the progress in the
// active window (none from a script), and says what went wrong and what
// killed conversions left. A listing that is not found ends FENK after a key
// when it draws.
conversion_result run_conversion(const std::string& listing);

}  // namespace fenk
