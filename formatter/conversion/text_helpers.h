// Text helpers of the conversion: the names built from a listing's name, and
// upper case as FENK shows settings. (The parts of a path are platform/dos_paths.h.)
#pragma once
#include <string>
#include <string_view>

namespace fenk {

// The text with a-z in upper case (other bytes as they are).
std::string upper_case(std::string_view text);

// The listing's name without its extension: the directory part as given,
// followed by the file-name part up to its first "." (a "." in a directory
// name, "./" or "../" does not count).
std::string_view listing_stem(std::string_view listing);
// The name with one "." appended when its file-name part holds none.
std::string with_dot(std::string_view name);
// Write_Mask as it goes into a file name: without its trailing blanks.
std::string_view mask_for_file_name(std::string_view write_mask);

// The output file's name: the listing's stem, Write_Mask appended, and of
// that the part after the last "/".
std::string output_file_name(std::string_view listing, std::string_view write_mask);
// The output file: Write_Path and the output name joined by one "/" (just the
// name when Write_Path is empty).
std::string output_file_path(std::string_view write_path, std::string_view listing, std::string_view write_mask);
// The name the result window shows: the listing's stem followed by Write_Mask
// in upper case (as stored, trailing blank included).
std::string result_window_name(std::string_view listing, std::string_view write_mask);

}  // namespace fenk
