// Command-line mode: one conversion between a "Processing" window and a result
// window, or, from a script, the result on standard output.
#pragma once
#include <string>

#include "formatter/conversion/convert_listing.h"

namespace fenk {

// Runs the conversion named on the command line; does not return when drawing.
int command_line_mode(int argc, char** argv);
// The text of the result window for a count, or the failure text.
std::string result_text(const std::string& listing, const conversion_result& result);
// Opens the result window (rows 12-14, columns 15-65) showing result_text; a
// text too long for it loses its start.
void show_result_window(const std::string& listing, const conversion_result& result);
// Opens the "Processing: NAME" window and the progress window.
void open_processing_windows(const std::string& listing);

}  // namespace fenk
