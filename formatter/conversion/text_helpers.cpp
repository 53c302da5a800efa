#include "formatter/conversion/text_helpers.h"

#include <cstring>

#include "platform/dos_paths.h"

namespace {

// The first position of `text` in [data, data + size), or size when absent.
std::size_t find_bytes(const char* data, std::size_t size, std::string_view text) {
    if (text.empty() || text.size() > size) return size;
    const void* hit = memmem(data, size, text.data(), text.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : size;
}

}  // namespace

std::size_t delete_first_occurrence(char* data, std::size_t size, std::string_view text) {
    std::size_t at = find_bytes(data, size, text);
    if (at == size) return size;
    std::memmove(data + at, data + at + text.size(), size - at - text.size());
    return size - text.size();
}

void delete_first_occurrence(std::string& line, std::string_view text) {
    std::size_t at = find_bytes(line.data(), line.size(), text);
    if (at != line.size()) line.erase(at, text.size());
}

std::string_view path_base_name(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view path_directory_part(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view listing_stem(std::string_view listing) {
    std::size_t file_start = path_directory_part(listing).size();
    std::size_t dot = listing.find('.', file_start);
    return dot == std::string_view::npos ? listing : listing.substr(0, dot);
}

std::string with_dot(std::string_view name) {
    std::string out(name);
    if (path_base_name(name).find('.') == std::string_view::npos) out += '.';
    return out;
}

std::string_view mask_for_file_name(std::string_view write_mask) {
    std::size_t end = write_mask.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : write_mask.substr(0, end + 1);
}

std::string output_file_name(std::string_view listing, std::string_view write_mask) {
    std::string name(path_base_name(listing_stem(listing)));
    name += mask_for_file_name(write_mask);
    return std::string(path_base_name(name));
}

std::string output_file_path(std::string_view write_path, std::string_view listing,
                             std::string_view write_mask) {
    return plat::join_path(write_path, output_file_name(listing, write_mask));
}

std::string result_window_name(std::string_view listing, std::string_view write_mask) {
    std::string name(listing_stem(listing));
    for (char c : write_mask) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}
