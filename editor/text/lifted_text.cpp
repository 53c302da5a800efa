#include "editor/text/lifted_text.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

lifted_text lifted_now;

}  // namespace

lifted_text lift_text(pool_pos from, pool_count lift) {
    if (lifted_now.from || !from || from > state.text_end || lift < 0 || state.text_end + lift > state.pool_end)
        return {};
    lifted_text t{from, state.text_end - from, lift};
    move_text(from + lift, from, t.bytes);
    state.text_end = from;
    lifted_now = t;
    return t;
}

lifted_text lift_to_pool_top(pool_pos from) {
    lifted_text t = lift_text(from, pool_free_bytes());
    if (t.from) {
        t.pool_end = state.pool_end;
        state.pool_end = t.from + t.lift;
        lifted_now = t;
    }
    return t;
}

pool_count free_bytes_beside(const lifted_text& t) {
    return t.pool_end ? pool_free_bytes() : pool_free_bytes() - t.bytes;
}

void put_back(const lifted_text& lift) {
    const lifted_text t = lift;  // lift may be lifted_now itself
    if (!t.from || t.from != lifted_now.from) return;
    lifted_now = {};
    if (t.pool_end) state.pool_end = t.pool_end;
    pool_pos lifted = t.from + t.lift;
    move_text(state.text_end, lifted, t.bytes);
    state.text_end += t.bytes;
    if (t.pool_end) release_pages(std::max(state.text_end, lifted), t.pool_end);
}

void put_back_lifted_text() { put_back(lifted_now); }

}  // namespace jex
