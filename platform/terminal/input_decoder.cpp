#include "platform/terminal/input_decoder.h"

#include <algorithm>
#include <optional>

#include "platform/pc/bios_keys.h"
#include "platform/pc/cp437.h"

namespace plat {

namespace {

constexpr unsigned char esc_byte = 0x1B;
// An unfinished CSI or SS3 sequence longer than this is garbage, not worth
// waiting for; the same for terminal strings (OSC, DCS, APC).
constexpr std::size_t max_sequence = 256;
constexpr std::size_t max_string = 4096;
constexpr std::string_view paste_end_marker = "\x1b[201~";
constexpr long paste_start_param = 200;
constexpr long paste_end_param = 201;

// A key as decoded, before it becomes a keystroke. Keeping the key and the
// modifiers apart lets an ESC prefix add Alt to whatever follows it.
struct press {
    pc_key key{};
    unsigned mods = 0;
    int form = -1;           // keypad digit keys: 1 digits, 0 cursor keys, -1 as Num Lock says
    std::uint16_t code = 0;  // set: a character typed as such, not computed from the key
};

struct item {
    bool is_press = true;
    press key{};
    input_event event{};
};

struct step {
    bool complete = true;  // false: unfinished, wait for more bytes
    std::size_t length = 0;
    std::vector<item> items;
};

step wait_for_more() { return step{false, 0, {}}; }
step dropped(std::size_t length) { return step{true, length, {}}; }
step key_step(std::size_t length, press p) { return step{true, length, {item{true, p, {}}}}; }
step key_step(std::size_t length, std::optional<press> p) { return p ? key_step(length, *p) : dropped(length); }
step event_step(std::size_t length, const input_event& e) { return step{true, length, {item{false, {}, e}}}; }

press key_press(pc_key k, unsigned mods = 0, int form = -1) { return press{k, mods, form, 0}; }

// The key a single byte of plain input stands for.
std::optional<press> byte_press(unsigned char c) {
    switch (c) {
        case 0x00: return key_press(typewriter_key('2'), mod_ctrl);
        case 0x08: return key_press(typewriter_key('h'), mod_ctrl);  // also Ctrl-Backspace on many terminals
        case 0x09: return key_press(pc_key::tab);
        case 0x0A: return key_press(typewriter_key('j'), mod_ctrl);
        case 0x0D: return key_press(pc_key::enter);
        case 0x1B: return key_press(pc_key::esc);
        case 0x1C: return key_press(typewriter_key('\\'), mod_ctrl);
        case 0x1D: return key_press(typewriter_key(']'), mod_ctrl);
        case 0x1E: return key_press(typewriter_key('6'), mod_ctrl);
        case 0x1F: return key_press(typewriter_key('-'), mod_ctrl);
        case 0x7F: return key_press(pc_key::backspace);
        default: break;
    }
    if (c < 0x1B) return key_press(typewriter_key(static_cast<char>('a' + c - 1)), mod_ctrl);
    if (c >= 0x20 && c < 0x7F) {
        auto typed = key_for_ascii(static_cast<char>(c));
        if (typed) return key_press(typed->key, typed->shift ? unsigned{mod_shift} : 0u);
    }
    return std::nullopt;
}

// A character outside ASCII, typed without a scan code as its code page 437
// byte; none when code page 437 lacks it.
// A character without a code page 437 glyph is typed as '?', as in a paste.
std::optional<press> character_press(char32_t cp, unsigned mods) {
    int b = cp437_from_codepoint(cp);
    if (b <= 0) b = '?';
    return press{pc_key{}, mods & mod_shift, -1, static_cast<std::uint16_t>(b)};
}

// A parsed CSI parameter list: parameters split at ';', sub-parameters at ':'.
// A missing number is -1.
struct params {
    std::vector<std::vector<long>> list;
    bool valid = true;

    long get(std::size_t i, std::size_t sub = 0, long missing = -1) const {
        if (i >= list.size() || sub >= list[i].size() || list[i][sub] < 0) return missing;
        return list[i][sub];
    }
    std::size_t size() const { return list.size(); }
};

params parse_params(std::string_view text) {
    params p;
    if (text.empty()) return p;
    p.list.emplace_back();
    long value = -1;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            value = std::min<long>((value < 0 ? 0 : value) * 10 + (ch - '0'), 100000000L);
        } else if (ch == ':' || ch == ';') {
            p.list.back().push_back(value);
            value = -1;
            if (ch == ';') p.list.emplace_back();
        } else {
            p.valid = false;
        }
    }
    p.list.back().push_back(value);
    return p;
}

// The modifier parameter of xterm and kitty: 1 + bits, where 1 is Shift,
// 2 Alt, 4 Ctrl (then Super, Hyper, Meta, Caps Lock 64, Num Lock 128, which a
// PC keyboard's BIOS does not report), with kitty's event type after a colon.
struct modifiers {
    unsigned mods = 0;
    bool caps_lock = false;
    bool num_lock = false;
    bool release = false;
};

modifiers parse_modifiers(const params& p, std::size_t i) {
    long v = p.get(i, 0, 1);
    long bits = v > 0 ? v - 1 : 0;
    modifiers m;
    m.mods = static_cast<unsigned>(bits & (mod_shift | mod_alt | mod_ctrl));
    m.caps_lock = (bits & 64) != 0;
    m.num_lock = (bits & 128) != 0;
    m.release = p.get(i, 1, 1) == 3;
    return m;
}

// The key of a "CSI number ~" sequence (VT, xterm, Linux console, rxvt).
std::optional<press> tilde_key(long n) {
    switch (n) {
        case 1:
        case 7: return key_press(pc_key::home);
        case 2: return key_press(pc_key::insert);
        case 3: return key_press(pc_key::del);
        case 4:
        case 8: return key_press(pc_key::end);
        case 5: return key_press(pc_key::page_up);
        case 6: return key_press(pc_key::page_down);
        case 11: return key_press(pc_key::f1);
        case 12: return key_press(pc_key::f2);
        case 13: return key_press(pc_key::f3);
        case 14: return key_press(pc_key::f4);
        case 15: return key_press(pc_key::f5);
        case 17: return key_press(pc_key::f6);
        case 18: return key_press(pc_key::f7);
        case 19: return key_press(pc_key::f8);
        case 20: return key_press(pc_key::f9);
        case 21: return key_press(pc_key::f10);
        case 23: return key_press(pc_key::f11);
        case 24: return key_press(pc_key::f12);
        // rxvt and the Linux console send Shift-F3 ... Shift-F10 as F13 ... F20
        case 25: return key_press(pc_key::f3, mod_shift);
        case 26: return key_press(pc_key::f4, mod_shift);
        case 28: return key_press(pc_key::f5, mod_shift);
        case 29: return key_press(pc_key::f6, mod_shift);
        case 31: return key_press(pc_key::f7, mod_shift);
        case 32: return key_press(pc_key::f8, mod_shift);
        case 33: return key_press(pc_key::f9, mod_shift);
        case 34: return key_press(pc_key::f10, mod_shift);
        case 57427: return key_press(pc_key::pad_5, 0, 0);  // kitty's keypad Begin
        default: return std::nullopt;
    }
}

// The key of a CSI or SS3 sequence ending in a letter.
std::optional<press> letter_key(char final_byte) {
    switch (final_byte) {
        case 'A': return key_press(pc_key::up);
        case 'B': return key_press(pc_key::down);
        case 'C': return key_press(pc_key::right);
        case 'D': return key_press(pc_key::left);
        case 'H': return key_press(pc_key::home);
        case 'F': return key_press(pc_key::end);
        case 'E':
        case 'G': return key_press(pc_key::pad_5, 0, 0);
        case 'P': return key_press(pc_key::f1);
        case 'Q': return key_press(pc_key::f2);
        case 'R': return key_press(pc_key::f3);
        case 'S': return key_press(pc_key::f4);
        case 'Z': return key_press(pc_key::tab, mod_shift);
        default: return std::nullopt;
    }
}

// kitty's private-use codes of the keypad keys.
std::optional<press> kitty_keypad_key(long code) {
    if (code >= 57399 && code <= 57408) return key_press(pad_digit(static_cast<int>(code - 57399)), 0, 1);
    switch (code) {
        case 57409: return key_press(pc_key::pad_decimal, 0, 1);
        case 57410: return key_press(pc_key::pad_slash);
        case 57411: return key_press(pc_key::pad_star);
        case 57412: return key_press(pc_key::pad_minus);
        case 57413: return key_press(pc_key::pad_plus);
        case 57414: return key_press(pc_key::pad_enter);
        case 57417: return key_press(pc_key::pad_4, 0, 0);
        case 57418: return key_press(pc_key::pad_6, 0, 0);
        case 57419: return key_press(pc_key::pad_8, 0, 0);
        case 57420: return key_press(pc_key::pad_2, 0, 0);
        case 57421: return key_press(pc_key::pad_9, 0, 0);
        case 57422: return key_press(pc_key::pad_3, 0, 0);
        case 57423: return key_press(pc_key::pad_7, 0, 0);
        case 57424: return key_press(pc_key::pad_1, 0, 0);
        case 57425: return key_press(pc_key::pad_0, 0, 0);
        case 57426: return key_press(pc_key::pad_decimal, 0, 0);
        case 57427: return key_press(pc_key::pad_5, 0, 0);
        default: return std::nullopt;  // keypad = and separator, media and modifier keys
    }
}

constexpr long kitty_private_first = 57344;

// The key of a key code as modifyOtherKeys and the CSI u forms give it: a
// character (shifted or not), a control key, or one of kitty's keypad codes.
std::optional<press> code_key(long code, const modifiers& m) {
    unsigned mods = m.mods;
    switch (code) {
        case 8:
        case 127: return key_press(pc_key::backspace, mods);
        case 9: return key_press(pc_key::tab, mods);
        case 13: return key_press(pc_key::enter, mods);
        case 27: return key_press(pc_key::esc, mods);
        default: break;
    }
    if (code >= 0x20 && code < 0x7F) {
        auto typed = key_for_ascii(static_cast<char>(code));
        if (!typed) return std::nullopt;
        if (typed->shift) mods |= mod_shift;
        bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
        if (letter && m.caps_lock && !(mods & (mod_ctrl | mod_alt))) mods ^= mod_shift;
        return key_press(typed->key, mods);
    }
    if (code >= kitty_private_first) {
        auto k = kitty_keypad_key(code);
        if (k) k->mods = mods;
        return k;
    }
    if (code >= 0xA0 && !(mods & (mod_ctrl | mod_alt))) return character_press(static_cast<char32_t>(code), mods);
    return std::nullopt;
}

class decoder {
public:
    decoder(std::string_view bytes, bool flush, decoder_state& state) : b_(bytes), flush_(flush), st_(state) {}

    decode_result run() {
        decode_result r;
        std::size_t pos = 0;
        while (pos < b_.size()) {
            if (st_.in_paste) {
                pos = paste_bytes(pos, r);
                if (st_.in_paste) break;
                continue;
            }
            step s = at(pos);
            if (!s.complete) break;
            for (const item& it : s.items) {
                if (!it.is_press) {
                    r.events.push_back(it.event);
                } else if (auto e = to_event(it.key)) {
                    r.events.push_back(*e);
                }
            }
            pos += std::max<std::size_t>(s.length, 1);
        }
        r.consumed = std::min(pos, b_.size());
        return r;
    }

private:
    std::string_view b_;
    bool flush_;
    decoder_state& st_;

    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(b_[i]); }

    // Inside a paste: the bytes up to the end marker join it, and at the
    // marker the paste is one event. A tail that may be the marker's start
    // waits for the next bytes. Returns the position after what was taken.
    std::size_t paste_bytes(std::size_t pos, decode_result& r) {
        std::string_view rest = b_.substr(pos);
        std::size_t end = rest.find(paste_end_marker);
        if (end != std::string_view::npos) {
            st_.paste.append(rest.data(), end);
            st_.in_paste = false;
            r.events.push_back(paste_event(paste_text_of(st_.paste)));
            std::string().swap(st_.paste);
            return pos + end + paste_end_marker.size();
        }
        std::size_t keep = 0;
        for (std::size_t n = std::min(rest.size(), paste_end_marker.size() - 1); n > 0; --n) {
            if (paste_end_marker.substr(0, n) == rest.substr(rest.size() - n)) {
                keep = n;
                break;
            }
        }
        st_.paste.append(rest.data(), rest.size() - keep);
        return b_.size() - keep;
    }

    std::optional<input_event> to_event(const press& p) const {
        std::uint8_t shift = bios_shift_state(p.mods, st_.num_lock);
        if (p.code != 0) return key_event(p.code, shift);
        auto code = bios_code(p.key, p.mods, num_lock_for_form(p.form, p.mods, st_.num_lock));
        if (!code) return std::nullopt;
        return key_event(*code, shift);
    }

    step at(std::size_t pos) {
        if (st_.discarding) return discard(pos);
        unsigned char c = byte(pos);
        if (c == esc_byte) return escape(pos);
        if (c >= 0x80) return utf8(pos);
        return key_step(1, byte_press(c));
    }

    step utf8(std::size_t pos) {
        unsigned char c = byte(pos);
        std::size_t n;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            cp = c & 0x07;
        } else
            return dropped(1);
        for (std::size_t i = 1; i < n; ++i) {
            if (pos + i >= b_.size()) return flush_ ? dropped(b_.size() - pos) : wait_for_more();
            unsigned char d = byte(pos + i);
            if ((d & 0xC0) != 0x80) return dropped(i);
            cp = cp << 6 | (d & 0x3F);
        }
        bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return dropped(n);
        return key_step(n, character_press(cp, 0));
    }

    step escape(std::size_t pos) {
        if (pos + 1 >= b_.size()) return flush_ ? key_step(1, key_press(pc_key::esc)) : wait_for_more();
        unsigned char next = byte(pos + 1);
        switch (next) {
            case '[': return csi(pos);
            case 'O': return ss3(pos);
            case 'P':
            case ']':
            case '_': return terminal_string(pos);
            default: break;
        }
        if (next == esc_byte) {
            if (pos + 2 >= b_.size()) return flush_ ? key_step(2, key_press(pc_key::esc, mod_alt)) : wait_for_more();
            unsigned char third = byte(pos + 2);
            // ESC before a sequence is Alt with that key; ESC before ESC and
            // anything else is just the Esc key.
            if (third != '[' && third != 'O') return key_step(1, key_press(pc_key::esc));
            return with_alt(escape(pos + 1));
        }
        return with_alt(next >= 0x80 ? utf8(pos + 1) : key_step(1, byte_press(next)));
    }

    // An ESC prefix in front of the step s: Alt is added to its key. A
    // character with no key of its own (an accented letter) has no Alt form.
    static step with_alt(step s) {
        if (!s.complete) return s;
        s.length += 1;
        std::vector<item> kept;
        for (item& it : s.items) {
            if (it.is_press) {
                if (it.key.code != 0) continue;
                it.key.mods |= mod_alt;
            }
            kept.push_back(it);
        }
        s.items = std::move(kept);
        return s;
    }

    // OSC, DCS and APC strings, up to BEL or ST: replies to queries, never keys.
    step terminal_string(std::size_t pos) {
        for (std::size_t i = pos + 2; i < b_.size(); ++i) {
            unsigned char c = byte(i);
            if (c == 0x07) return dropped(i + 1 - pos);
            if (c != esc_byte) continue;
            if (i + 1 >= b_.size()) break;
            return dropped(byte(i + 1) == '\\' ? i + 2 - pos : i - pos);
        }
        if (b_.size() - pos > max_string) return start_discarding(2, 2);
        if (flush_) return with_alt(key_step(1, byte_press(byte(pos + 1))));
        return wait_for_more();
    }

    step csi(std::size_t pos) {
        std::size_t i = pos + 2;
        if (i >= b_.size()) return flush_ ? with_alt(key_step(1, byte_press('['))) : wait_for_more();
        if (byte(i) == '[') {  // Linux console F1-F5: ESC [ [ A ... ESC [ [ E
            if (i + 1 >= b_.size()) return flush_ ? dropped(3) : wait_for_more();
            unsigned char c = byte(i + 1);
            if (c < 0x20 || c > 0x7E) return dropped(3);
            constexpr pc_key f[] = {pc_key::f1, pc_key::f2, pc_key::f3, pc_key::f4, pc_key::f5};
            if (c >= 'A' && c <= 'E') return key_step(4, key_press(f[c - 'A']));
            return dropped(4);
        }
        char marker = 0;
        if (byte(i) >= 0x3C && byte(i) <= 0x3F) marker = static_cast<char>(byte(i++));
        std::size_t param_start = i;
        std::size_t intermediates = 0;
        for (std::size_t j = i; j < b_.size(); ++j) {
            if (j - pos > max_sequence) return skip_long_sequence(pos, j);
            unsigned char c = byte(j);
            if (c >= 0x30 && c <= 0x3F && intermediates == 0) continue;
            if (c == '$' && marker == 0 && intermediates == 0) {
                // rxvt ends Shift-Ins and the like with '$', which is
                // otherwise an intermediate byte (as in a mode report, "$y").
                if (j + 1 >= b_.size() && !flush_) return wait_for_more();
                if (j + 1 >= b_.size() || byte(j + 1) != 'y')
                    return dispatch(pos, j + 1, 0, b_.substr(param_start, j - param_start), false, '$');
            }
            if (c >= 0x20 && c <= 0x2F) {
                ++intermediates;
                continue;
            }
            if (c >= 0x40 && c <= 0x7E)
                return dispatch(pos, j + 1, marker, b_.substr(param_start, j - intermediates - param_start),
                                intermediates > 0, static_cast<char>(c));
            return dropped(j - pos);  // a control byte or non-ASCII cuts the sequence off
        }
        return flush_ ? dropped(b_.size() - pos) : wait_for_more();
    }

    // A sequence too long to be anything we know: what was read of it is
    // dropped, and the rest as it comes (it is not waited for), by one rule
    // whatever the reads it arrives in.
    step skip_long_sequence(std::size_t pos, std::size_t j) { return start_discarding(1, j - pos); }

    step start_discarding(int kind, std::size_t length) {
        st_.discarding = kind;
        return dropped(length);
    }

    // The end of the dropping: the bytes from `end` on are decoded again.
    step stop_discarding(std::size_t pos, std::size_t end) {
        st_.discarding = 0;
        return end > pos ? dropped(end - pos) : at(pos);
    }

    // Dropping the rest of an overlong sequence: a CSI or SS3 sequence ends
    // with its final byte (taken along) or a control or non-ASCII byte (not
    // taken); a terminal string with BEL or ST (taken along) or an ESC that
    // starts something else. With `flush` (nothing more came) it ends with
    // the bytes there are.
    step discard(std::size_t pos) {
        for (std::size_t j = pos; j < b_.size(); ++j) {
            unsigned char c = byte(j);
            if (st_.discarding == 1) {
                if (c >= 0x40 && c <= 0x7E) return stop_discarding(pos, j + 1);
                if (c < 0x20 || c > 0x7E) return stop_discarding(pos, j);
                continue;
            }
            if (c == 0x07) return stop_discarding(pos, j + 1);
            if (c != esc_byte) continue;
            if (j + 1 < b_.size()) return stop_discarding(pos, byte(j + 1) == '\\' ? j + 2 : j);
            if (flush_) return stop_discarding(pos, j);
            return j > pos ? dropped(j - pos) : wait_for_more();  // ESC: ST or something else?
        }
        if (flush_) st_.discarding = 0;
        return dropped(b_.size() - pos);
    }

    step dispatch(std::size_t pos, std::size_t end, char marker, std::string_view text, bool intermediates,
                  char final_byte) {
        std::size_t len = end - pos;
        params p = parse_params(text);
        if (!p.valid || intermediates) return dropped(len);
        if (marker == '<') return (final_byte == 'M' || final_byte == 'm') ? mouse(len, p, final_byte) : dropped(len);
        if (marker == '?') {
            input_event e;
            e.kind = input_event::type::reply;
            if (final_byte == 'u') {
                e.reply = {terminal_reply_kind::kitty_keyboard_flags, static_cast<int>(p.get(0, 0, 0))};
                return event_step(len, e);
            }
            if (final_byte == 'c') {
                e.reply = {terminal_reply_kind::primary_device_attributes, static_cast<int>(p.get(0, 0, 0))};
                return event_step(len, e);
            }
            return dropped(len);
        }
        if (marker != 0) return dropped(len);

        switch (final_byte) {
            case 'u': return csi_u(len, p);
            case '~': {
                long n = p.get(0);
                if (n == 27) return modify_other_keys(len, p);
                if (n == paste_start_param && p.size() == 1) {
                    st_.in_paste = true;
                    st_.paste.clear();
                    return dropped(len);
                }
                if (n == paste_end_param) return dropped(len);  // an end marker with no paste open
                return modified(len, tilde_key(n), p, 1);
            }
            // rxvt: '^' Ctrl, '@' Ctrl-Shift, '$' Shift in place of '~'
            case '^': return modified(len, tilde_key(p.get(0)), p, 1, mod_ctrl);
            case '@': return modified(len, tilde_key(p.get(0)), p, 1, mod_ctrl | mod_shift);
            case '$': return modified(len, tilde_key(p.get(0)), p, 1, mod_shift);
            // rxvt: Shift with the arrows
            case 'a': return modified(len, key_press(pc_key::up), p, 1, mod_shift);
            case 'b': return modified(len, key_press(pc_key::down), p, 1, mod_shift);
            case 'c': return modified(len, key_press(pc_key::right), p, 1, mod_shift);
            case 'd': return modified(len, key_press(pc_key::left), p, 1, mod_shift);
            default: return modified(len, letter_key(final_byte), p, 1);
        }
    }

    // A key with the modifier parameter at index i (xterm: CSI 1;5C, CSI 15;2~).
    step modified(std::size_t len, std::optional<press> k, const params& p, std::size_t i, unsigned extra = 0) {
        if (!k) return dropped(len);
        modifiers m = parse_modifiers(p, i);
        if (m.num_lock) st_.num_lock = true;
        if (m.release) return dropped(len);
        // xterm's Meta (modifier values 9-16, as iTerm2 and others send it)
        // is the PC's Alt when Alt itself is not given.
        long value = p.get(i, 0, 1);
        if (value >= 9 && value <= 16) m.mods |= mod_alt;
        k->mods |= m.mods | extra;
        return key_step(len, k);
    }

    // xterm modifyOtherKeys: CSI 27 ; modifiers ; code ~
    step modify_other_keys(std::size_t len, const params& p) {
        modifiers m = parse_modifiers(p, 1);
        return key_step(len, code_key(p.get(2), m));
    }

    // kitty: CSI code[:alternates] ; modifiers[:event] ; text u, and the
    // plain CSI code ; modifiers u that some terminals use for modifyOtherKeys.
    step csi_u(std::size_t len, const params& p) {
        modifiers m = parse_modifiers(p, 1);
        long code = p.get(0);
        // kitty reports Num Lock with every key (flag 8). xterm uses this form
        // only for keys with Shift, Alt or Ctrl and never reports Num Lock, so
        // only a key that plainly comes from kitty may turn it off.
        long mod_value = p.get(1, 0, 1);
        bool from_kitty =
            mod_value <= 1 || mod_value > 8 || p.size() > 2 || p.get(1, 1) >= 0 || code >= kitty_private_first;
        if (m.num_lock)
            st_.num_lock = true;
        else if (from_kitty)
            st_.num_lock = false;
        if (m.release) return dropped(len);
        bool text_key = code >= 0x20 && code != 0x7F && code < kitty_private_first;
        if (text_key && p.size() > 2 && !(m.mods & (mod_ctrl | mod_alt))) return text(len, p.list[2], m);
        return key_step(len, code_key(code, m));
    }

    // kitty's associated text: the characters the key typed, in the terminal's
    // layout; ASCII keeps the scan code of its US key.
    static step text(std::size_t len, const std::vector<long>& codepoints, const modifiers& m) {
        step s = dropped(len);
        for (long cp : codepoints) {
            std::optional<press> k;
            if (cp >= 0x20 && cp < 0x7F) {
                auto typed = key_for_ascii(static_cast<char>(cp));
                if (!typed) continue;
                auto code = static_cast<std::uint16_t>(typewriter_scan(typed->key) << 8 | cp);
                k = press{typed->key, m.mods & mod_shift, -1, code};
            } else if (cp >= 0xA0) {
                k = character_press(static_cast<char32_t>(cp), m.mods);
            }
            if (k) s.items.push_back(item{true, *k, {}});
        }
        return s;
    }

    step mouse(std::size_t len, const params& p, char final_byte) {
        long b = p.get(0), x = p.get(1), y = p.get(2);
        if (b < 0 || x < 0 || y < 0) return dropped(len);
        if (b & 128) return dropped(len);  // extra buttons
        if (b & 64) {
            // The wheel: up and down; sideways and its releases are dropped.
            if ((b & 3) > 1 || final_byte == 'm') return dropped(len);
            return event_step(len, mouse_event(st_.mouse_buttons, static_cast<int>(std::max(y - 1, 0L)),
                                               static_cast<int>(std::max(x - 1, 0L)), (b & 1) ? 1 : -1));
        }
        static constexpr int bits[] = {mouse_left, mouse_middle, mouse_right, 0};
        int bit = bits[b & 3];
        if (final_byte == 'm')
            st_.mouse_buttons &= ~bit;
        else if ((b & 32) && bit == 0)
            st_.mouse_buttons = 0;  // moved with no button down
        else
            st_.mouse_buttons |= bit;
        return event_step(len, mouse_event(st_.mouse_buttons, static_cast<int>(std::max(y - 1, 0L)),
                                           static_cast<int>(std::max(x - 1, 0L))));
    }

    step ss3(std::size_t pos) {
        std::size_t i = pos + 2;
        if (i >= b_.size()) return flush_ ? with_alt(key_step(1, byte_press('O'))) : wait_for_more();
        for (std::size_t j = i; j < b_.size(); ++j) {
            if (j - pos > max_sequence) return skip_long_sequence(pos, j);
            unsigned char c = byte(j);
            if ((c >= '0' && c <= '9') || c == ';') continue;
            if (c < 0x20 || c > 0x7E) return dropped(j - pos);
            params p = parse_params(b_.substr(i, j - i));
            // ESC O 5 P (older xterm) or ESC O 1 ; 5 P
            std::size_t mod_index = p.size() >= 2 ? 1 : 0;
            return modified(j + 1 - pos, ss3_key(static_cast<char>(c)), p, mod_index);
        }
        return flush_ ? dropped(b_.size() - pos) : wait_for_more();
    }

    // SS3 finals: cursor keys, F1-F4, rxvt's Ctrl-arrows and the keypad in
    // application mode.
    static std::optional<press> ss3_key(char c) {
        switch (c) {
            case 'a': return key_press(pc_key::up, mod_ctrl);
            case 'b': return key_press(pc_key::down, mod_ctrl);
            case 'c': return key_press(pc_key::right, mod_ctrl);
            case 'd': return key_press(pc_key::left, mod_ctrl);
            case 'j': return key_press(pc_key::pad_star);
            case 'k': return key_press(pc_key::pad_plus);
            case 'm': return key_press(pc_key::pad_minus);
            case 'o': return key_press(pc_key::pad_slash);
            case 'M': return key_press(pc_key::pad_enter);
            case 'n': return key_press(pc_key::pad_decimal, 0, 1);
            case 'Z': return std::nullopt;
            default: break;
        }
        if (c >= 'p' && c <= 'y') return key_press(pad_digit(c - 'p'), 0, 1);
        return letter_key(c);
    }
};

}  // namespace

std::string paste_text_of(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            if (c == '\r') {
                out += '\n';
                if (i < bytes.size() && bytes[i] == '\n') ++i;
            } else if (c != 0) {
                out += static_cast<char>(c);
            }
            continue;
        }
        std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > bytes.size()) {
            ++i;
            continue;
        }
        char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
        std::size_t k = 1;
        for (; k < n && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        if (k < n) {
            i += k;
            continue;
        }
        i += n;
        bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
        int b = cp437_from_codepoint(cp);
        out += b > 0 ? static_cast<char>(b) : '?';
    }
    return out;
}

decode_result decode_input(std::string_view bytes, bool flush, decoder_state& state) {
    return decoder(bytes, flush, state).run();
}

}  // namespace plat
