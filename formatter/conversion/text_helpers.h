// Text helpers of the conversion: deleting the first occurrence of a text,
// the parts of a path, and the names built from a listing's name.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Deletes the first occurrence of `text` in `line`, searching from the left.
// Nothing happens when it does not occur; an empty text deletes nothing.
// Lines are byte strings: NUL and bytes above 127 are ordinary bytes.
void delete_first_occurrence(std::string& line, std::string_view text);
// The same on a byte range in place; returns the range's new size.
std::size_t delete_first_occurrence(char* data, std::size_t size, std::string_view text);

// The part of a path after its last "/" (all of it when there is none).
std::string_view path_base_name(std::string_view path);
// The part of a path up to and including its last "/" (empty when there is none).
std::string_view path_directory_part(std::string_view path);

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
std::string output_file_path(std::string_view write_path, std::string_view listing,
                             std::string_view write_mask);
// The name the result window shows: the listing's stem followed by Write_Mask
// in upper case (as stored, trailing blank included).
std::string result_window_name(std::string_view listing, std::string_view write_mask);
