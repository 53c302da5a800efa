#include "platform/pc/input_news.h"

#include <deque>

#include "platform/terminal/backend.h"

namespace plat {

namespace {

bool resize_keys = false;
bool mouse_keys = false;
std::deque<mouse_news> held_mouse;  // the news of the mouse keystrokes still queued
mouse_news last_mouse;
std::deque<std::string> held;  // texts of the paste keystrokes still queued
std::string last_paste;        // the text of the paste keystroke read last

}  // namespace

void set_resize_keystrokes(bool on) { resize_keys = on; }
bool resize_keystrokes_wanted() { return resize_keys; }
terminal_size current_terminal_size() { return current_backend().size(); }

void set_mouse_keystrokes(bool on) { mouse_keys = on; }
bool mouse_keystrokes_wanted() { return mouse_keys; }
const mouse_news& mouse_news_read() { return last_mouse; }
void hold_mouse_news(const mouse_news& news) { held_mouse.push_back(news); }

const std::string& paste_text() { return last_paste; }

void hold_paste(std::string text) { held.push_back(std::move(text)); }

void keystroke_read(const keystroke& k) {
    if (k.code == mouse_keystroke && !held_mouse.empty()) {
        last_mouse = held_mouse.front();
        held_mouse.pop_front();
    }
    if (k.code != paste_keystroke) {
        if (!last_paste.empty()) std::string().swap(last_paste);
        return;
    }
    if (held.empty()) {
        last_paste.clear();
        return;
    }
    last_paste = std::move(held.front());
    held.pop_front();
}

void keystroke_put_back(const keystroke& k) {
    if (k.code == mouse_keystroke) held_mouse.push_front(last_mouse);
    if (k.code == paste_keystroke) held.push_front(std::move(last_paste));
    last_paste.clear();
}

void drop_pastes() {
    held.clear();
    held_mouse.clear();
    std::string().swap(last_paste);
}

}  // namespace plat
