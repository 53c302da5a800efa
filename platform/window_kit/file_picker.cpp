#include "platform/window_kit/file_picker.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/dos/paths.h"
#include "platform/pc/keystroke.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/terminal_render.h"
#include "platform/window_kit/box_chars.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/picker_listing.h"
#include "platform/window_kit/windows.h"

namespace kit {

namespace {

// Grid columns start name_width + 1 cells apart, which leaves one blank cell between names.
constexpr int name_width = 12;
constexpr unsigned char cut_mark = 175;  // », where a name was cut to its column

class picker {
public:
    picker(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr, int bar_attr,
           int title)
        : top_(top),
          left_(left),
          bottom_(bottom),
          right_(right),
          border_type_(border_type),
          border_attr_(border_attr),
          window_attr_(window_attr),
          bar_attr_(bar_attr),
          title_(title) {}

    // Fills a local list first and takes it over only on success. A directory that can't be
    // listed, or lists nothing, therefore leaves the current place, entries and bar as they were.
    bool load(const picker_place& place) {
        std::vector<picker_entry> list;
        if (!place.valid || !list_picker_entries(place, list) || list.empty()) return false;
        place_ = place;
        entries_ = std::move(list);
        bar_ = 0;
        first_row_ = 0;
        return true;
    }

    std::string run(kit_routine open) {
        if (!open_window(top_, left_, bottom_, right_, border_type_, border_attr_, window_attr_)) {
            set_last_error(error_no_memory);
            return {};
        }
        // The caller's routine runs before the inside is measured and the first drawing is made.
        // The grid and mouse hits depend on in_, which is not measured again later.
        if (open) open();
        in_ = active_inside();
        // The last column needs no gap after it, hence the + 1: a width of 38 gives 39 / 13 = 3
        // columns. The minimum of 1 matters because indexes are divided by this count.
        columns_ = std::max(1, (width() + 1) / (name_width + 1));
        draw();
        for (;;) {
            kit_event ev = wait_kit_event();
            if (ev.kind == kit_event::type::left_press) {
                int hit = entry_at(ev.row, ev.col);
                if (hit >= 0) {
                    // One press both moves the bar and chooses, so a click on a directory enters
                    // it.
                    bar_ = hit;
                    if (choose()) return finish(chosen_);
                }
                continue;
            }
            std::uint16_t code = ev.code;
            if ((code & 0xFF) == 0x1B) {
                if (!esc_allowed()) continue;
                close_window();
                set_last_error(1);
                return {};
            }
            if ((code & 0xFF) == '\r') {
                if (choose()) return finish(chosen_);
                continue;
            }
            handle_key(code);
        }
    }

private:
    int top_, left_, bottom_, right_, border_type_, border_attr_, window_attr_, bar_attr_, title_;
    picker_place place_;
    std::vector<picker_entry> entries_;
    int bar_ = 0;
    int first_row_ = 0;
    int columns_ = 1;
    rect in_{};
    std::string chosen_;

    int width() const { return in_.right - in_.left + 1; }
    int height() const { return in_.bottom - in_.top + 1; }
    int count() const { return static_cast<int>(entries_.size()); }
    int cell_width() const { return std::min(name_width, width()); }

    std::string finish(const std::string& path) {
        close_window();
        set_last_error(0);
        return path;
    }

    // True when a file was chosen; a directory is entered instead.
    bool choose() {
        if (bar_ < 0 || bar_ >= count()) return false;
        const picker_entry& e = entries_[static_cast<std::size_t>(bar_)];
        if (!e.directory) {
            chosen_ = plat::join_path(place_.directory, e.name);
            return true;
        }
        // The old name and the ".." test must be taken before load, which replaces place_ and the
        // entries that e refers to.
        std::string left_behind(plat::base_name(place_.directory));
        bool up = e.name == "..";
        picker_place next = enter_directory(place_, e);
        // When the directory can't be loaded, the old listing simply stays on screen.
        if (load(next)) {
            if (up) {
                // Back up: the bar stands on the directory just left.
                for (int i = 0; i < count(); ++i)
                    if (entries_[static_cast<std::size_t>(i)].directory &&
                        entries_[static_cast<std::size_t>(i)].name == left_behind)
                        bar_ = i;
            }
            keep_bar_visible();
            draw();
        }
        return false;
    }

    // Gives exactly cell_width() characters, padded with blanks so that the bar has an even width
    // and redrawing covers the old cell. At width 12, a 13-character name keeps its first 11 and
    // ends in the cut mark. The slash of a directory counts towards the length.
    std::string shown_name(const picker_entry& e) const {
        std::string s = e.name;
        if (e.directory) s += '/';
        int w = cell_width();
        if (static_cast<int>(s.size()) > w) {
            s.resize(static_cast<std::size_t>(w - 1));
            s += static_cast<char>(cut_mark);
        }
        s.resize(static_cast<std::size_t>(w), ' ');
        return s;
    }

    void draw_entry(int i) {
        int row = i / columns_ - first_row_;
        if (row < 0 || row >= height()) return;
        int col = in_.left + (i % columns_) * (name_width + 1);
        std::string s = shown_name(entries_[static_cast<std::size_t>(i)]);
        auto window = static_cast<std::uint8_t>(window_attr_);
        auto bar = plat::highlight_attribute(static_cast<std::uint8_t>(bar_attr_), window, plat::screen().monochrome);
        auto attr = i == bar_ ? bar : window;
        for (std::size_t k = 0; k < s.size() && col + static_cast<int>(k) <= in_.right; ++k)
            plat::put_cell(in_.top + row, col + static_cast<int>(k), static_cast<std::uint8_t>(s[k]), attr);
    }

    void draw_border_text(int row, const std::string& text) {
        // Restore the plain border line first, then put the text in its middle.
        const box_set& b = box_chars(border_type_);
        std::uint8_t line = row == top_ ? b.top : b.bottom;
        // The blank border type carries no text, neither title nor full name.
        if (border_type_ == 5) return;
        for (int c = left_ + 1; c < right_; ++c) plat::put_cell(row, c, line, static_cast<std::uint8_t>(border_attr_));
        if (text.empty()) return;
        int room = right_ - left_ - 1;
        std::string t = fit_keeping_the_end(text, static_cast<std::size_t>(room));
        // Centres the text between the corners: 10 characters in a room of 20 start 5 cells in.
        int col = left_ + 1 + (room - static_cast<int>(t.size())) / 2;
        for (unsigned char ch : t) plat::put_cell(row, col++, ch, static_cast<std::uint8_t>(border_attr_));
    }

    void draw_labels() {
        if (title_) draw_border_text(top_, " " + plat::join_path(place_.directory, place_.mask) + " ");
        // The name under the bar in full, when its column had to cut it.
        std::string full;
        if (bar_ >= 0 && bar_ < count()) {
            const picker_entry& e = entries_[static_cast<std::size_t>(bar_)];
            std::string s = e.name + (e.directory ? "/" : "");
            if (static_cast<int>(s.size()) > cell_width()) full = " " + s + " ";
        }
        // Called even with an empty text, because that wipes the name left by the previous entry.
        draw_border_text(bottom_, full);
    }

    void draw() {
        clear_window(window_attr_);
        for (int i = 0; i < count(); ++i) draw_entry(i);
        draw_labels();
    }

    // Scrolls no further than needed: with 5 rows shown from row 0, a bar in row 7 makes row 3 the
    // first.
    void keep_bar_visible() {
        int row = bar_ / columns_;
        if (row < first_row_) first_row_ = row;
        if (row >= first_row_ + height()) first_row_ = row - height() + 1;
    }

    // Targets outside the list stop at its ends, so callers may pass any sum. Without scrolling
    // only the old and new entries and the labels are redrawn. bar_ has to change first, since
    // draw_entry picks the colour from it.
    void move_bar(int to) {
        to = std::clamp(to, 0, count() - 1);
        if (to == bar_) return;
        int old_first = first_row_;
        int old = bar_;
        bar_ = to;
        keep_bar_visible();
        if (first_row_ != old_first) {
            draw();
        } else {
            draw_entry(old);
            draw_entry(bar_);
            draw_labels();
        }
    }

    // Returns -1 outside the window, in the gap between columns and past the last entry. In a
    // window wide enough for full cells, offset 12 is a gap, while offset 14 is the second cell of
    // column 1.
    int entry_at(int row, int col) const {
        if (row < in_.top || row > in_.bottom || col < in_.left || col > in_.right) return -1;
        int c = (col - in_.left) / (name_width + 1);
        if ((col - in_.left) % (name_width + 1) >= cell_width() || c >= columns_) return -1;
        int i = (row - in_.top + first_row_) * columns_ + c;
        return i < count() ? i : -1;
    }

    void jump_to_letter(unsigned char ch) {
        int folded = std::tolower(ch);
        // The search starts after the bar and wraps round, so pressing the same letter again steps
        // through the names that begin with it. The bar's own entry comes last.
        for (int n = 1; n <= count(); ++n) {
            int i = (bar_ + n) % count();
            const std::string& name = entries_[static_cast<std::size_t>(i)].name;
            if (!name.empty() && std::tolower(static_cast<unsigned char>(name[0])) == folded) {
                move_bar(i);
                return;
            }
        }
    }

    void handle_key(std::uint16_t code) {
        std::uint8_t ch = plat::char_of(code);
        std::uint8_t scan = plat::scan_of(code);
        // A character of 0 or 0xE0 marks an extended key, which only its scan code identifies.
        if (ch == 0 || ch == 0xE0) {
            int page = height() * columns_;
            switch (scan) {
                case 0x48:
                    if (bar_ - columns_ >= 0) move_bar(bar_ - columns_);
                    return;  // Up
                case 0x50:   // Down
                    // Over a short last row, Down goes to the last entry: with 3 columns and 8
                    // entries, entry 5 has nothing below it at 8, but its row 1 lies above row 2,
                    // so the bar moves to 7.
                    if (bar_ + columns_ < count())
                        move_bar(bar_ + columns_);
                    else if (bar_ / columns_ < (count() - 1) / columns_)
                        move_bar(count() - 1);
                    return;
                case 0x4B: move_bar(bar_ - 1); return;     // Left
                case 0x4D: move_bar(bar_ + 1); return;     // Right
                case 0x49: move_bar(bar_ - page); return;  // PgUp
                case 0x51: move_bar(bar_ + page); return;  // PgDn
                case 0x47: move_bar(0); return;            // Home
                case 0x4F: move_bar(count() - 1); return;  // End
                default: return;
            }
        }
        if (ch == 8) {  // Backspace: up one directory, when there is one
            // Works only when ".." heads the list. The result of choose can be dropped, as it is
            // false for a directory.
            if (!entries_.empty() && entries_.front().name == "..") {
                bar_ = 0;
                choose();
            }
            return;
        }
        if (ch > 0x20) jump_to_letter(ch);
    }
};

}  // namespace

std::string file_picker(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr,
                        int bar_attr, int title, const std::string& spec, kit_routine open) {
    picker p(top, left, bottom, right, border_type, border_attr, window_attr, bar_attr, title);
    // Loading first means that a spec without entries reports its error without a window ever
    // opening, and that run starts with at least one entry.
    if (!p.load(place_of_spec(spec))) {
        set_last_error(error_no_files);
        return {};
    }
    return p.run(open);
}

}  // namespace kit
