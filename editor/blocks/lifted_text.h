// The text behind the lines a command edits one at a time, lifted out of the
// way while it works and put back behind them once it is done: each line's
// store then moves only the command's own lines after it, not all the text
// behind, which moves twice in all. Positions in the lifted text are kept as
// if it had stayed where it was (the stores repair them so).
#pragma once
#include "editor/text/records.h"

namespace jex {

struct lifted_text {
    pool_pos from = nullptr;  // where it began; null: nothing lifted
    pool_count bytes = 0;
    pool_count lift = 0;
};

// Lifts the text from `from` to text_end by `lift` bytes (from must lie in
// the text; the lift must fit the free pool, else nothing is lifted);
// text_end becomes `from`, so the edits before it have the lifted bytes as
// room.
lifted_text lift_text(pool_pos from, pool_count lift);
// The free pool as it stands with the text put back.
pool_count free_bytes_beside(const lifted_text& t);
// Puts it back at text_end, which then lies behind it.
void put_back(const lifted_text& t);

}  // namespace jex
