// Text output in the manner of a C run time's console routines: text at
// 1-based positions in a foreground and background colour, a text area that
// positions are relative to, scrolling of that area, line wrap, cursor shape.
#pragma once
#include <string_view>

namespace kit {

void set_text_colour(int colour);  // 0-15 (16 and above: blinking)
int text_colour();
void set_text_background(int colour);  // 0-7
int text_background();

// Row and column are 1-based and relative to the text area (the whole screen
// unless set). Text is clipped at the area's right edge when line wrap is
// off, wrapped to the area's next row otherwise.
void write_text(int row, int col, std::string_view text);
void write_char(int row, int col, unsigned char ch);
void set_text_area(int top, int left, int bottom, int right);  // 1-based screen coordinates
void scroll_text_area_up(int lines);                           // text moves up; new rows in the background colour
void scroll_text_area_down(int lines);
void set_line_wrap(bool on);

void reset_text_output();

}  // namespace kit
