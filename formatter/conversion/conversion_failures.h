// How a failed conversion tells the user: in windows and on the console when
// FENK draws, on standard error when it runs from a script.
#pragma once
#include <string>
#include <string_view>

#include "formatter/conversion/convert_listing.h"

namespace fenk {

namespace failure_text {
inline constexpr std::string_view amain_write = "AMAIN File-write error \n";
inline constexpr std::string_view adesc_write = "ADESC File-write error \n";
inline constexpr std::string_view amain_read = "amain.fnk rd error \n";
inline constexpr std::string_view adesc_read = "adesc.fnk rd error \n";
inline constexpr std::string_view listing_read = "LISTING File-read error \n";
inline constexpr std::string_view new_write = "    New-write error, try a different Drive/Directory";
inline constexpr std::string_view listing_is_work_file =
    "    Listing is a work file (amain.fnk/adesc.fnk), rename it first";
inline constexpr std::string_view output_is_listing =
    "    Output would replace the listing, change Write_Mask or Write_Path";
inline constexpr std::string_view output_is_work_file =
    "    Output would replace a work file, change Write_Mask or Write_Path";
inline constexpr std::string_view work_files_in_use =
    "    Another FENK is converting here (amain.fnk/adesc.fnk in use)";
inline constexpr std::string_view cannot_write = "\n Cannot write file\n";
inline constexpr std::string_view file_not_found = " - File not found";
inline constexpr std::string_view leftover = " - left by an interrupted conversion";
}  // namespace failure_text

// Says why the conversion failed, each failure in its place: the console
// texts at the cursor, the others in the failure window, a listing that
// was not found in its own window (the caller ends FENK after it); when not
// `drawing` (from a script) each is a line on standard error.
void show_conversion_failure(const conversion_result& result, bool drawing);
// Names each unfinished output of a killed conversion found beside the
// output file, in the failure window (one after the other) or on standard
// error.
void show_leftovers(const conversion_result& result, bool drawing);

// Plain console output at the cursor (standard error from a script).
void show_console_text(std::string_view text, bool drawing);
// The failure window at rows 10-12, columns 5-75; waits for a key, closes it
// and makes the text cursor visible again (a line on standard error from a
// script).
void show_failure_window(std::string_view text, bool drawing);
// " NAME - File not found": when drawing, in a window at rows 10-12, columns
// 25-55, until a key; from a script a line on standard error.
void show_listing_not_found(const std::string& name, bool drawing);

}  // namespace fenk
