#include "formatter/conversion/conversion_progress.h"

#include <string>

#include "platform/pc/colours.h"
#include "platform/terminal/frame.h"
#include "platform/window_kit/windows.h"

namespace fenk {

namespace {

constexpr char number_attr = plat::attr(plat::red, plat::cyan);
constexpr char text_attr = plat::attr(plat::light_magenta, plat::black);

std::string counter_text(const char* label, std::int64_t counter) {
    std::string text = label;
    text += "\033A";
    text += number_attr;
    text += std::to_string(counter);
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
