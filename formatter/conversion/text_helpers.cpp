/*
 * Builds output and window names from a listing's name and a write mask. listing_stem() is the
 * base of both. The string_view results point into the argument's text and must not outlive it.
 */
#include "formatter/conversion/text_helpers.h"

#include "platform/dos/paths.h"

namespace fenk {

using plat::base_name;

std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view listing_stem(std::string_view listing) {
    // Searching from the file-name part on keeps directory dots out of it: "a.b/x.tar.gz" gives
    // "a.b/x".
    std::size_t file_start = plat::directory_part(listing).size();
    std::size_t dot = listing.find('.', file_start);
    return dot == std::string_view::npos ? listing : listing.substr(0, dot);
}

std::string with_dot(std::string_view name) {
    std::string out(name);
    if (base_name(name).find('.') == std::string_view::npos) out += '.';
    return out;
}

std::string_view mask_for_file_name(std::string_view write_mask) {
    std::size_t end = write_mask.find_last_not_of(' ');
    // An empty or all-blank mask adds nothing to the name.
    return end == std::string_view::npos ? std::string_view{} : write_mask.substr(0, end + 1);
}

std::string output_file_name(std::string_view listing, std::string_view write_mask) {
    std::string name(base_name(listing_stem(listing)));
    name += mask_for_file_name(write_mask);
    // The mask may hold a "/" itself: "list" with "x/y" becomes "listx/y" and then "y".
    return std::string(base_name(name));
}

std::string output_file_path(std::string_view write_path, std::string_view listing, std::string_view write_mask) {
    return plat::join_path(write_path, output_file_name(listing, write_mask));
}

std::string result_window_name(std::string_view listing, std::string_view write_mask) {
    return std::string(listing_stem(listing)) + upper_case(write_mask);
}

}  // namespace fenk
