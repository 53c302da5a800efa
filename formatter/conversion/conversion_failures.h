// How a failed conversion tells the user: in windows and on the console when
// FENK draws, on standard error when it runs from a script.
#pragma once
#include <string>
#include <string_view>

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
}  // namespace failure_text

// Plain console output at the cursor (standard error from a script).
void show_console_text(std::string_view text);
// The failure window at rows 10-12, columns 5-75; waits for a key, closes it
// and makes the text cursor visible again (a line on standard error from a
// script).
void show_failure_window(std::string_view text);
// " NAME - File not found": when drawing, in a window at rows 10-12, columns
// 25-55, and FENK ends through its exit routine after a key; from a script a
// line on standard error, and the caller goes on.
void show_listing_not_found(const std::string& name);

}  // namespace fenk
