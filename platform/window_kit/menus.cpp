#include "platform/window_kit/menus.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/pc/keystroke.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/terminal_render.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/windows.h"

namespace kit {

namespace {

struct menu_entry {
    int row = 0, col = 0;
    std::string text;
    char quick = 0;
    int quick_index = -1;
    int tag = 0;
    kit_routine select = nullptr;
    std::uint16_t hot_key = 0;
    bool disabled = false;
};

struct menu_definition {
    int top = 0, left = 0, bottom = 0, right = 0;
    int border_type = 0, border_attr = 0, window_attr = 0;
    kit_routine open = nullptr;
    std::vector<menu_entry> items;
    // menu_run refuses a definition until menu_end has set this.
    bool ended = false;
    int initial_tag = 0;
    int type = menu_vertical;
    int bar_width = 0;
    int text_attr = 0, quick_attr = 0, non_select_attr = 0, bar_attr = 0;
};

std::vector<menu_definition>& definitions() {
    static std::vector<menu_definition> list;
    return list;
}

// An exact-case match wins over an earlier one in the other case: in "Save As", 'A' gives 5, while
// 'V' has no exact match and gives 2.
int find_quick_index(const std::string& text, char quick) {
    if (!quick) return -1;
    auto exact = text.find(quick);
    if (exact != std::string::npos) return static_cast<int>(exact);
    int folded = std::tolower(static_cast<unsigned char>(quick));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) == folded) return static_cast<int>(i);
    return -1;
}

class running_menu {
public:
    explicit running_menu(menu_definition d) : m_(std::move(d)) {}

    int run() {
        if (!open_window(m_.top, m_.left, m_.bottom, m_.right, m_.border_type, m_.border_attr, m_.window_attr)) {
            set_last_error(2);
            return -1;
        }
        if (m_.open) m_.open();
        bar_ = start_index();
        draw_all();
        for (;;) {
            kit_event ev = wait_kit_event();
            if (ev.kind == kit_event::type::left_press) {
                int hit = item_at(ev.row, ev.col);
                if (hit >= 0 && !m_.items[static_cast<std::size_t>(hit)].disabled) choose(hit);
                continue;
            }
            // Just the character byte is tested, so the right button, which arrives as key_esc
            // (0x011B), leaves the menu too. An Esc that is not allowed is dropped.
            if ((ev.code & 0xFF) == 0x1B) {
                if (!esc_allowed()) continue;
                close_window();
                set_last_error(1);
                return -1;
            }
            handle_key(ev.code);
        }
    }

private:
    menu_definition m_;
    int bar_ = -1;

    bool selectable(int i) const { return i >= 0 && !m_.items[static_cast<std::size_t>(i)].disabled; }
    int count() const { return static_cast<int>(m_.items.size()); }

    // The bar starts on the first enabled item with the initial tag, else on the first enabled
    // item; -1 means there is none, and Enter then does nothing.
    int start_index() const {
        for (int i = 0; i < count(); ++i)
            if (m_.items[static_cast<std::size_t>(i)].tag == m_.initial_tag && selectable(i)) return i;
        for (int i = 0; i < count(); ++i)
            if (selectable(i)) return i;
        return -1;
    }

    int step(int from, int direction) const {
        if (from < 0) return from;
        // n runs up to count(), so the search comes back to from itself when no other item is
        // enabled.
        for (int n = 1; n <= count(); ++n) {
            // Adding count() before the second % keeps the index from going negative: with 4
            // items, from 0 and direction -1, -1 % 4 is -1, and -1 + 4 gives 3.
            int i = ((from + direction * n) % count() + count()) % count();
            if (selectable(i)) return i;
        }
        return from;
    }

    int item_width(const menu_entry& e) const {
        return m_.bar_width > 0 ? m_.bar_width : static_cast<int>(e.text.size());
    }

    // The clickable cells are those the bar would cover: with in.left 10, col 2 and width 5,
    // columns 12 to 16. Disabled items are found too, so run checks for them.
    int item_at(int row, int col) const {
        rect in = active_inside();
        for (int i = 0; i < count(); ++i) {
            const menu_entry& e = m_.items[static_cast<std::size_t>(i)];
            int r = in.top + e.row;
            int c = in.left + e.col;
            if (row == r && col >= c && col < c + item_width(e)) return i;
        }
        return -1;
    }

    void draw_item(int i) {
        const menu_entry& e = m_.items[static_cast<std::size_t>(i)];
        rect in = active_inside();
        int row = in.top + e.row;
        int width = item_width(e);
        for (int k = 0; k < width; ++k) {
            int col = in.left + e.col + k;
            if (col > in.right) break;
            auto ch = static_cast<std::uint8_t>(
                k < static_cast<int>(e.text.size()) ? e.text[static_cast<std::size_t>(k)] : ' ');
            int attr = m_.text_attr;
            if (e.disabled)
                attr = m_.non_select_attr;
            else if (i == bar_)
                attr = plat::highlight_attribute(static_cast<std::uint8_t>(m_.bar_attr),
                                                 static_cast<std::uint8_t>(m_.text_attr), plat::screen().monochrome);
            else if (k == e.quick_index)
                attr = m_.quick_attr;
            plat::put_cell(row, col, ch, static_cast<std::uint8_t>(attr));
        }
    }

    void draw_all() {
        for (int i = 0; i < count(); ++i) draw_item(i);
    }

    void move_bar(int to) {
        if (to < 0 || to == bar_) return;
        int old = bar_;
        // bar_ changes before either draw because draw_item compares with it to pick the
        // attribute.
        bar_ = to;
        if (old >= 0) draw_item(old);
        draw_item(bar_);
    }

    void choose(int i) {
        move_bar(i);
        kit_routine select = m_.items[static_cast<std::size_t>(i)].select;
        if (select) select();
        // The routine may have drawn over the menu; show the items again.
        draw_all();
    }

    void handle_key(std::uint16_t code) {
        std::uint8_t ch = plat::char_of(code);
        std::uint8_t scan = plat::scan_of(code);
        bool extended = ch == 0 || ch == 0xE0;
        bool vertical = m_.type != menu_horizontal;
        if (ch == '\r') {
            if (selectable(bar_)) choose(bar_);
            return;
        }
        // Hot keys are tried before the extended keys, whose branch always returns, so a function
        // key can be an item's hot key. A code whose routine was set with set_hot_key is run by
        // wait_kit_event and does not get here.
        for (int i = 0; i < count(); ++i) {
            const menu_entry& e = m_.items[static_cast<std::size_t>(i)];
            if (e.hot_key && e.hot_key == code && !e.disabled) {
                choose(i);
                return;
            }
        }
        if (extended) {
            switch (scan) {
                case 0x48:
                    if (vertical) move_bar(step(bar_, -1));
                    return;  // Up
                case 0x50:
                    if (vertical) move_bar(step(bar_, +1));
                    return;  // Down
                case 0x4B:
                    if (!vertical) move_bar(step(bar_, -1));
                    return;  // Left
                case 0x4D:
                    if (!vertical) move_bar(step(bar_, +1));
                    return;                                           // Right
                // From the last item, one step forward wraps to index 0, and a disabled first item
                // is passed over; End mirrors this from index 0.
                case 0x47: move_bar(step(-1 + count(), +1)); return;  // Home: the first
                case 0x4F: move_bar(step(0, -1)); return;             // End: the last
                default: return;
            }
        }
        if (ch < 0x20) return;
        int folded = std::tolower(ch);
        for (int i = 0; i < count(); ++i) {
            const menu_entry& e = m_.items[static_cast<std::size_t>(i)];
            if (!e.disabled && e.quick && std::tolower(static_cast<unsigned char>(e.quick)) == folded) {
                choose(i);
                return;
            }
        }
    }
};

}  // namespace

void menu_begin(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr,
                kit_routine open) {
    menu_definition d;
    d.top = top, d.left = left, d.bottom = bottom, d.right = right;
    d.border_type = border_type, d.border_attr = border_attr, d.window_attr = window_attr;
    d.open = open;
    definitions().push_back(std::move(d));
}

void menu_item(int row, int col, const char* text, char quick_select, int tag, int /*flags*/, kit_routine select,
               std::uint16_t hot_key, int /*help*/) {
    if (definitions().empty()) return;
    menu_entry e;
    e.row = row;
    e.col = col;
    e.text = text ? text : "";
    e.quick = quick_select;
    e.quick_index = find_quick_index(e.text, quick_select);
    e.tag = tag;
    e.select = select;
    e.hot_key = hot_key;
    definitions().back().items.push_back(std::move(e));
}

// Works on items already added, so call it after their menu_item and before menu_run; all items
// sharing the tag are disabled.
void disable_item(int tag) {
    if (definitions().empty()) return;
    for (auto& e : definitions().back().items)
        if (e.tag == tag) e.disabled = true;
}

void menu_end(int initial_tag, int menu_type, int bar_width, int /*text_position*/, int text_attr, int quick_attr,
              int non_select_attr, int bar_attr) {
    if (definitions().empty()) return;
    menu_definition& d = definitions().back();
    d.ended = true;
    d.initial_tag = initial_tag;
    d.type = menu_type;
    d.bar_width = bar_width;
    d.text_attr = text_attr;
    d.quick_attr = quick_attr;
    d.non_select_attr = non_select_attr;
    d.bar_attr = bar_attr;
}

int menu_run() {
    auto& defs = definitions();
    if (defs.empty() || !defs.back().ended) {
        set_last_error(2);
        return -1;
    }
    // The definition is moved out and popped before it runs, so a select routine can define and
    // run menus of its own without touching this one.
    running_menu m(std::move(defs.back()));
    defs.pop_back();
    return m.run();
}

void reset_menus() { definitions().clear(); }

}  // namespace kit
