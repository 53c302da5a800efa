#include "formatter/conversion/conversion_progress.h"

#include <string>

#include "platform/pc/colours.h"
#include "platform/terminal/frame.h"
#include "platform/window_kit/windows.h"

namespace fenk {

namespace {

constexpr char number_attr = plat::attr(plat::red, plat::cyan);
constexpr char text_attr = plat::attr(plat::light_magenta, plat::black);
// The progress window's one row (columns 4 to 18).
constexpr std::size_t room = 15;

// The label and the count as they fit the row: the label loses its blanks
// first, and a count too long even then is shown in thousands (K) or
// millions (M).
std::string fitted(std::string& label, std::int64_t counter) {
    std::string number = std::to_string(counter);
    auto fits = [&] { return label.size() + number.size() <= room; };
    if (fits()) return number;
    if (label.front() == ' ') label.erase(0, 1);
    if (fits()) return number;
    if (label.back() == ' ') label.pop_back();
    for (const char* unit : {"K", "M", "G", "T", "P", "E"}) {
        if (fits()) break;
        counter /= 1000;
        number = std::to_string(counter) + unit;
    }
    return number;
}

std::string counter_text(const char* label_text, std::int64_t counter) {
    std::string label = label_text;
    std::string number = fitted(label, counter);
    std::string text = label;
    text += "\033A";
    text += number_attr;
    text += number;
    text += "\033A";
    text += text_attr;
    return text;
}

}  // namespace

conversion_progress::conversion_progress(bool drawing) : drawing_(drawing) {
    if (drawing_) window_attr_ = kit::window_attr();
}

void conversion_progress::note(update kind, std::int64_t counter) {
    kind_ = kind;
    counter_ = counter;
    held_back_ = true;
    attr_before_ = attr_set_;
    if (kind != update::catinating) attr_set_ = true;
    if (plat::frame_due()) show();
}

void conversion_progress::end_of_pass() {
    if (drawing_ && held_back_) show();
}

void conversion_progress::show() {
    held_back_ = false;
    kit::clear_window(window_attr_);
    // The updates not drawn would have left the text attribute where the
    // last " Read:" or " Write:" put it.
    std::string text;
    if (attr_before_) {
        text += "\033A";
        text += text_attr;
    }
    switch (kind_) {
        case update::read: text += counter_text(" Read: ", counter_); break;
        case update::write: text += counter_text(" Write: ", counter_); break;
        case update::catinating: text += "\033L  CATINATING\033L"; break;
    }
    kit::print_text(text);
}

}  // namespace fenk
