// The headless backend for the in-process benchmarks, noting the real time
// at which each key is handed to the program, and the whole of jex run on
// one file with it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "editor/jex_program.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"

// The headless backend, noting the real time at which each key is handed to
// the program: the time between two keys is what the first one took.
class timing_backend : public plat::headless_backend {
public:
    std::vector<clock_type::time_point> handed;
    std::optional<plat::input_event> next_event(int timeout_ms, bool asking) override {
        auto ev = plat::headless_backend::next_event(timeout_ms, asking);
        if (ev && ev->kind == plat::input_event::type::key) handed.push_back(clock_type::now());
        return ev;
    }
};

// Runs jex in-process as "jex file" on `keys` (its script already given);
// jex's exit status.
inline int run_jex_on(const std::string& file, timing_backend& keys) {
    plat::set_backend(&keys);
    std::string name = file;
    char program[] = "jex";
    char* argv[] = {program, name.data(), nullptr};
    int status = jex::jex_main(2, argv, jex::terminal_use::keep_backend);
    plat::set_backend(nullptr);
    return status;
}
