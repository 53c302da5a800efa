#include "editor/keys/read_key.h"

#include "editor/keys/key_codes.h"
#include "editor/keys/key_map.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/keystroke.h"

namespace jex {

namespace {

constexpr int scan_esc = 0x01;
constexpr int scan_backspace = 0x0E;
constexpr int scan_tab = 0x0F;
constexpr int scan_enter = 0x1C;
constexpr int scan_grey_minus = 0x4A;
constexpr int scan_grey_plus = 0x4E;
constexpr int scan_keypad_enter = 0xE0;

resize_follower the_follower = nullptr;
unsigned follow_count = 0;

// Shift wins when Ctrl is held as well.
int by_shift(std::uint8_t shift, int plain, int shifted, int ctrl) {
    if (shift & plat::shift_either) return shifted;
    if (shift & plat::shift_ctrl) return ctrl;
    return plain;
}

}  // namespace

int translate_keystroke(std::uint16_t bios_key, std::uint8_t shift) {
    int s = bios_key >> 8;
    int c = bios_key & 0xFF;
    // A grey key of the enhanced keyboard carries 0xE0 as its character. The
    // character 0xE0 itself (typed with no scan code) stays a character.
    if (c == 0xE0 && s != 0) c = 0;

    int code = c != 0 ? c : (0x100 | s);
    if (s == scan_backspace && c == 0x7F)
        code = 0x08;
    else if (s == scan_keypad_enter && (c == 0x0D || c == 0x0A))
        s = scan_enter;

    if (code < 0x20) {
        if (s > 0x80) s = 0;
        if (s == 0 && code == 0x0A)
            code = key_lf_char;
        else if (s == scan_esc)
            code = by_shift(shift, key_esc, key_shift_esc, key_ctrl_esc);
        else if (s == scan_enter)
            code = by_shift(shift, key_enter, key_shift_enter, key_ctrl_enter);
        else if (s == scan_backspace)
            code = by_shift(shift, key_backspace, key_shift_backspace, key_ctrl_backspace);
        else if (s == scan_tab)
            code = key_tab;
        else if (s > 0)
            code += key_ctrl_char_base;
        if (code == 0x1A) code = key_eof_char;
    }

    if (code >= 0x20 && !(shift & plat::shift_num_lock)) {
        if (s == scan_grey_minus)
            code = key_grey_minus;
        else if (s == scan_grey_plus)
            code = key_grey_plus;
    }

    if (code > 0x100 && (shift & plat::shift_either)) {
        if (code >= key_alt_1 && code <= key_alt_0)
            code += key_shift_alt_1 - key_alt_1;
        else if (code >= key_ctrl_left && code <= key_ctrl_pgdn)
            code += key_shift_ctrl_left - key_ctrl_left;
    }
    return code;
}

int read_key_or_resize() {
    plat::keystroke k = plat::read_keystroke();
    return translate_keystroke(k.code, plat::shift_state());
}

int read_key() {
    for (;;) {
        int code = read_key_or_resize();
        if (code != key_resize) return code;
        follow_resize(-1);
    }
}

void set_resize_follower(resize_follower follower) { the_follower = follower; }

int follow_resize(int row) {
    if (!the_follower) return row;
    ++follow_count;
    return the_follower(row);
}

unsigned resizes_followed() { return follow_count; }

int key_to_command(int code) {
    if (code < key_map_first || code > key_last) return 0;
    return key_map[code - key_map_first];
}

}  // namespace jex
