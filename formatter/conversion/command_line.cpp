#include "formatter/conversion/command_line.h"

#include <string>

#include "formatter/conversion/session_defaults.h"
#include "formatter/conversion/text_helpers.h"

namespace fenk {

namespace {

// Where a switch value's digits begin: after blanks, tabs and one sign.
std::size_t digits_start(std::string_view value, bool& negative) {
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    return i;
}

}  // namespace

std::int16_t read_switch_number(std::string_view value) {
    bool negative = false;
    std::size_t i = digits_start(value, negative);
    // Unsigned arithmetic wraps, keeping the low 16 bits right however long
    // the digit string is.
    std::uint64_t number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = number * 10 + static_cast<std::uint64_t>(value[i] - '0');
    if (negative) number = 0 - number;
    // The low 16 bits are read as signed, so "40000" gives -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
}

std::int64_t read_count_switch(std::string_view value) {
    constexpr std::int64_t most = 1'000'000'000'000'000'000;  // beyond any listing
    bool negative = false;
    std::size_t i = digits_start(value, negative);
    std::int64_t number = 0;
    // The test comes before the multiplication, so nothing overflows: below 10^17 the result is at
    // most 10^18 - 1, and from there on the value is pinned at 10^18.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = number >= most / 10 ? most : number * 10 + (value[i] - '0');
    return negative ? -number : number;
}

namespace {

void apply_switch(char letter, std::string_view value, run_settings& session) {
    switch (letter) {
        case 's': session.Delete_Start = read_switch_number(value); break;
        case 'c': session.Delete_Count = read_switch_number(value); break;
        case 'e':
            session.Write_Mask.clear();
            if (value.find('.') == std::string_view::npos) session.Write_Mask += '.';
            session.Write_Mask.append(value);
            break;
        case 'h': session.header_bias = -read_count_switch(value); break;
        case 'n': session.No_Delete = 1; break;
        case 'p': session.Write_Path = std::string(value); break;
        default: break;
    }
}

}  // namespace

void parse_command_line(int argc, char** argv, std::string& listing, run_settings& settings) {
    if (argc < 2 || !argv || !argv[1]) return;
    listing = with_dot(argv[1]);
    // Arguments 0 and 1 are the program and the listing, whatever they look
    // like: an absolute path begins with "/" too.
    for (int i = 2; i < argc && argv[i]; ++i) {
        std::string_view arg = argv[i];
        if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) continue;
        char letter = arg[1];
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        apply_switch(letter, arg.substr(2), settings);
    }
}

}  // namespace fenk
