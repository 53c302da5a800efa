// The headless backend for the in-process benchmarks, noting the real time
// at which each key is handed to the program.
#pragma once
#include <optional>
#include <vector>

#include "bench/bench_support.h"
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
