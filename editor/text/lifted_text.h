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
    pool_pos pool_end = nullptr;  // the pool's end while pool_end is lowered; null: not lowered
};

// Lifts the text from `from` to text_end by `lift` bytes (from must lie in
// the text; the lift must fit the free pool, else nothing is lifted);
// text_end becomes `from`, so the edits before it have the lifted bytes as
// room.
lifted_text lift_text(pool_pos from, pool_count lift);
// Lifts the text from `from` to text_end to the top of the pool and lowers
// pool_end to where it begins: the free pool stays what it was to every
// check and figure, and the edits below it have all of it.
lifted_text lift_to_pool_top(pool_pos from);
// The free pool as it stands with the text put back.
pool_count free_bytes_beside(const lifted_text& t);
// Puts it back at text_end, which then lies behind it (pool_end as it was;
// the pages only the lift used are given back).
void put_back(const lifted_text& t);
// Puts back the text lifted now, if any: what must come first when the
// program ends in the middle of a command that lifted it (the text is then
// whole again for the save on termination). One lift at a time: while one
// is up, the lifts lift nothing.
void put_back_lifted_text();

}  // namespace jex
