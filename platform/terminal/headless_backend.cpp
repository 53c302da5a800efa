#include "platform/terminal/headless_backend.h"

#include <stdexcept>
#include <string>

#include "platform/pc/key_names.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/termination.h"

namespace plat {

headless_backend::~headless_backend() { clear_pending_termination(); }

headless_backend& headless_backend::keys(std::string_view names) {
    std::size_t pos = 0;
    while (pos < names.size()) {
        while (pos < names.size() && names[pos] == ' ') ++pos;
        std::size_t end = names.find(' ', pos);
        if (end == std::string_view::npos) end = names.size();
        // Trailing spaces leave an empty name here, which is skipped.
        if (end > pos) {
            auto name = names.substr(pos, end - pos);
            auto k = keystroke_from_name(name);
            // The keys before the unknown name are already queued when this throws.
            if (!k) throw std::invalid_argument("unknown key name: " + std::string(name));
            key(*k);
        }
        pos = end;
    }
    return *this;
}

headless_backend& headless_backend::type(std::string_view text) {
    for (unsigned char ch : text) {
        auto k = keystroke_for_char(ch);
        if (!k) throw std::invalid_argument("no key types this character");
        key(*k);
    }
    return *this;
}

headless_backend& headless_backend::key(const keystroke& k) {
    script_item item;
    item.kind = script_item::type::key;
    item.key = k;
    script_.push_back(item);
    return *this;
}

headless_backend& headless_backend::mouse(int buttons, int row, int col) {
    script_item item;
    item.kind = script_item::type::mouse;
    item.mouse = {buttons, row, col};
    script_.push_back(item);
    return *this;
}

headless_backend& headless_backend::wheel(int direction, int row, int col) {
    script_item item;
    item.kind = script_item::type::mouse;
    item.mouse = {0, row, col, direction};
    script_.push_back(item);
    return *this;
}

headless_backend& headless_backend::wait(int ms) {
    script_item item;
    item.kind = script_item::type::wait;
    item.wait_ms = ms;
    script_.push_back(item);
    return *this;
}

headless_backend& headless_backend::paste(std::string_view text) {
    script_item item;
    item.kind = script_item::type::paste;
    item.text = std::string(text);
    script_.push_back(std::move(item));
    return *this;
}

headless_backend& headless_backend::resize(int rows, int cols) {
    script_item item;
    item.kind = script_item::type::resize;
    item.size = {rows, cols};
    script_.push_back(std::move(item));
    return *this;
}

headless_backend& headless_backend::signal(int sig) {
    script_item item;
    item.kind = script_item::type::signal;
    item.wait_ms = sig;
    script_.push_back(std::move(item));
    return *this;
}

headless_backend& headless_backend::start_size(int rows, int cols) {
    // Takes effect at once and queues no event, unlike resize.
    size_ = {rows, cols};
    return *this;
}

void headless_backend::present(const text_screen& s) {
    ++frames_;
    if (on_present) on_present(s);
}

void headless_backend::sleep_ms(int ms) {
    // Zero and negative times leave the clock alone, so it never runs backwards.
    if (ms > 0) clock_ms_ += static_cast<std::uint64_t>(ms);
}

std::optional<input_event> headless_backend::next_event(int timeout_ms, bool asking) {
    end_if_termination_pending();
    for (;;) {
        if (script_.empty()) {
            if (asking) {
                idle_ms_ += timeout_ms > 0 ? timeout_ms : 1;
                if (idle_ms_ > idle_limit_ms) throw script_used_up{};
            }
            sleep_ms(timeout_ms);
            return std::nullopt;
        }
        script_item& front = script_.front();
        if (front.kind == script_item::type::wait) {
            if (!waiting_) {
                waiting_ = true;
                wait_until_ = clock_ms_ + static_cast<std::uint64_t>(front.wait_ms);
            }
            if (clock_ms_ >= wait_until_) {
                waiting_ = false;
                script_.pop_front();
                continue;
            }
            std::uint64_t left = wait_until_ - clock_ms_;
            sleep_ms(static_cast<int>(std::min<std::uint64_t>(left, static_cast<std::uint64_t>(timeout_ms))));
            if (clock_ms_ >= wait_until_) continue;
            return std::nullopt;
        }
        if (front.kind == script_item::type::signal) {
            note_termination_signal(front.wait_ms);
            script_.pop_front();
            continue;
        }
        input_event ev;
        if (front.kind == script_item::type::key) {
            ev.kind = input_event::type::key;
            ev.key = front.key;
        } else if (front.kind == script_item::type::paste) {
            ev = paste_event(std::move(front.text));
        } else if (front.kind == script_item::type::resize) {
            size_ = front.size;
            ev = resize_event(size_.rows, size_.cols);
        } else {
            ev.kind = input_event::type::mouse;
            ev.mouse = front.mouse;
        }
        script_.pop_front();
        idle_ms_ = 0;
        return ev;
    }
}

}  // namespace plat
