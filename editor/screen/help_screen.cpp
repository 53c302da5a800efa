#include "editor/screen/help_screen.h"

#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/console.h"

namespace jex {

namespace {

constexpr int width = 80;

constexpr std::string_view title = " ^ = Control    # = Shift    @ = Alt  ";

// Rows 1-23 between the side borders.
constexpr std::string_view body[23] = {
    "     Word Processing             Block commands          File commands        ",
    " ^F6 - set left margin        @B - mark box block         F2 - save           ",
    " ^F7 - set right margin       @L - mark line block        F3 - quit           ",
    " ^F8 - set paragraph margin   @X - mark stream block      F4 - file           ",
    " @N  - format text            @U - unmark block          #F2 - save as        ",
    " @F7 - format paragraph       @G - group delete block    #F4 - edit file      ",
    " @F8 ,   @F9,    @F10         @M - move block            @F2 - file attributes",
    "  Left, Right, Center line    @C - copy block            @F4 - edit next file ",
    "                              @K - kopy block                                 ",
    "    Window Commands           @O - overlay box block      Other commands      ",
    "  F9  - split window          @P - print file/block      ESC - undo line      ",
    " #F9  - resize window         @W - write block to file   @=  - dup line       ",
    " ^F9  - zoom window           @E - block expand tabs     @Y  - undelete lines ",
    "  F10 - next window           @F - fill box block        @A  - add line       ",
    " ^F10 - next hidden window    @< - block to upper case   @S  - split line     ",
    "                              @> - block to lower case   @J  - join line      ",
    "   Find/Replace commands      @? - block strip hi bit    @T  - set tabs       ",
    " #F5 - find forward                           Toggles    ^]  - paren balance  ",
    " #F6 - find backward          ^F1 - toggle cursor sync                        ",
    "  F5 - repeat find forward    ^F2 - toggle eol        @V - toggle word wrap   ",
    "  F6 - repeat find backward   ^F3 - toggle CRLF       @I - toggle indent mode ",
    " #F7 - replace forward        ^F4 - toggle trim       @Z - toggle ^Z at eof   ",
    " #F8 - replace backward       ^F5 - toggle search case   Ins - toggle insert  ",
};

// A row of another length would push the right border out of line, so this runs at compile time:
// 78 characters and two borders make 80.
constexpr bool body_rows_fit() {
    for (std::string_view row : body)
        if (row.size() != width - 2) return false;
    return true;
}
static_assert(body_rows_fit(), "every help row holds 78 characters between its borders");
static_assert(1 + 20 + 1 + title.size() + 1 + 18 + 1 == width, "the title row is 80 characters wide");

// Each row has one spare char and starts zeroed. std::string::copy writes no terminator, so that
// last zero is what ends the string.
struct help_text {
    char rows[help_rows][width + 1] = {};
    help_text() {
        std::string top = std::string(1, '\xD5') + std::string(20, '\xCD') + '\xB5' + std::string(title) + '\xC6' +
                          std::string(18, '\xCD') + '\xB8';
        top.copy(rows[0], width);
        for (int r = 1; r <= 23; ++r) {
            std::string row = std::string(1, '\xB3') + std::string(body[r - 1]) + '\xB3';
            row.copy(rows[r], width);
        }
        std::string bottom = std::string(1, '\xD4') + std::string(78, '\xCD') + '\xBE';
        bottom.copy(rows[24], width);
    }
};

// The static object is built by the first call and lives until the program ends, so row pointers
// handed out stay valid.
const help_text& the_help_text() {
    static const help_text text;
    return text;
}

}  // namespace

const char* help_row_text(int row) {
    // A bad row gives an empty string, not null. It is shorter than 80 characters, so a caller
    // that copies a full width must pass a valid row.
    if (row < 0 || row >= help_rows) return "";
    return the_help_text().rows[row];
}

namespace {

// The chart from the top; a screen of fewer rows shows its upper rows and
// the bottom border on the last row, so the frame is always whole. A taller
// screen is blank below the chart.
void draw_help() {
    int rows = state.status_row + 1;
    int chart_rows = rows < help_rows ? rows - 1 : help_rows - 1;
    for (int row = 0; row < chart_rows; ++row) put_chars(help_row_text(row), width, row, 0, state.help_colour);
    put_chars(help_row_text(help_rows - 1), width, chart_rows, 0, state.help_colour);
    for (int row = help_rows; row <= state.status_row; ++row) clear_to_end(0, row, 0x07);
}

}  // namespace

void show_help(window_info*) {
    // The copy is taken with the cursor still shown, so it comes back too.
    plat::save_whole_screen(state.screen_save);
    set_cursor(-1, -1);
    draw_help();
    // A resize redraws the text at the new size, which is the screen to come
    // back to, and the chart over it.
    while (read_key_or_resize() == key_resize) {
        follow_resize(-1);
        plat::save_whole_screen(state.screen_save);
        set_cursor(-1, -1);
        draw_help();
    }
    plat::restore_whole_screen(state.screen_save);
}

}  // namespace jex
