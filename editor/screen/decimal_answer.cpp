#include "editor/screen/decimal_answer.h"

#include <limits>

namespace jex {

std::int32_t decimal_answer(std::string_view answer) {
    std::size_t i = 0;
    while (i < answer.size() && (answer[i] == ' ' || answer[i] == '\t')) ++i;
    bool negative = false;
    if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) negative = answer[i++] == '-';
    constexpr long long most = std::numeric_limits<std::int32_t>::max();
    long long value = 0;
    for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i) {
        value = value * 10 + (answer[i] - '0');
        if (value > most + 1) value = most + 1;
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(value > most ? most : value);
}

}  // namespace jex
