#include "editor/blocks/lifted_text.h"

#include "editor/editor_state.h"
#include "editor/text/text_pool.h"

namespace jex {

lifted_text lift_text(pool_pos from, pool_count lift) {
    if (!from || from > state.text_end || lift < 0 || state.text_end + lift > state.pool_end) return {};
    lifted_text t{from, state.text_end - from, lift};
    move_text(from + lift, from, t.bytes);
    state.text_end = from;
    return t;
}

pool_count free_bytes_beside(const lifted_text& t) { return pool_free_bytes() - t.bytes; }

void put_back(const lifted_text& t) {
    if (!t.from) return;
    move_text(state.text_end, t.from + t.lift, t.bytes);
    state.text_end += t.bytes;
}

}  // namespace jex
