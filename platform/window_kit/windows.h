// The text-mode window kit: bordered windows with shadows, formatted output
// with in-text attribute escapes, screen copies, and the kit's settings.
// Rectangles are 0-based screen rows and columns, border included; positions
// inside a window are 0-based and relative to its inside.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pc/text_screen.h"

namespace kit {

// Border types: 0 single line, 1 double line, 2 single top / double sides,
// 3 double top / single sides, 4 blocks, 5 no border.
int open_window(int top, int left, int bottom, int right, int border_type, int border_attr,
                int window_attr);  // a handle above 0, or 0 when it cannot be opened
void close_window();               // the active window
void close_all_windows();
int window_count();
void add_shadow(int attr);

// printf-like: %c, %d, %s (and %%); "\033A" + byte sets the attribute,
// "\033L" switches the blink bit. Text wraps and scrolls inside the window.
void print(const char* format, ...);
void print_text(std::string_view text);  // the same without placeholders
void set_window_cursor(int row, int col);
void centre_text(int row, int attr, std::string_view text);
void clear_window(int attr);
int window_attr();  // the active window's current text attribute

// The active window's inside, in screen coordinates (inclusive).
struct rect {
    int top = 0, left = 0, bottom = 0, right = 0;
};
rect active_inside();

// open_window with its place (border included) given as a rectangle.
inline int open_window(const rect& at, int border_type, int border_attr, int window_attr) {
    return open_window(at.top, at.left, at.bottom, at.right, border_type, border_attr, window_attr);
}

void hide_cursor();
void show_cursor();

// A copy of the whole screen, cursor included (null when memory is short).
std::unique_ptr<plat::screen_copy> save_screen();
void restore_screen(std::unique_ptr<plat::screen_copy> copy);

void delay(int ticks);

// The kit's settings that programs set directly.
void set_esc_allowed(bool on);  // the Esc flag
bool esc_allowed();
int last_error();  // 1: the user pressed Esc
void set_last_error(int code);

// Kit reset (tests).
void reset_windows();

}  // namespace kit
