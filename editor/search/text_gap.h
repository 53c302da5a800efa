// A gap opened in the text pool while many replacements are made in one
// stretch: the text before the gap stays where it is, the text after it
// (up to text_end) is moved up once, and each replacement takes bytes from
// the front of the upper part and writes the new bytes behind the lower part.
// Positions are given as the text will stand once the gap is closed again
// ("closed positions"): the lower part's bytes are already there, the upper
// part's are found by gap_byte_at.
#pragma once
#include "editor/text/records.h"

namespace jex {

struct text_gap {
    pool_pos low_end = nullptr;     // the text before the gap ends here
    pool_pos high_start = nullptr;  // the text after it starts here ...
    pool_pos high_end = nullptr;    // ... and ends here
};

// Opens a gap of `size` bytes (at most the pool's free space) at pos: the
// text from pos to text_end moves up by size.
text_gap open_gap(pool_pos pos, pool_count size);
// Closes it: the upper part moves down behind the lower part. Returns the
// text's end.
pool_pos close_gap(text_gap& g);

inline pool_count gap_size(const text_gap& g) { return g.high_start - g.low_end; }
// Where the byte at closed position pos (pos >= low_end) lies now.
inline pool_pos gap_byte_at(const text_gap& g, pool_pos pos) { return g.high_start + (pos - g.low_end); }
// The closed position of the upper byte at h.
inline pool_pos closed_position(const text_gap& g, pool_pos h) { return g.low_end + (h - g.high_start); }

// Moves the gap to closed position pos: bytes cross it from one side to the
// other, so that the lower part ends at pos.
void move_gap_to(text_gap& g, pool_pos pos);
// Makes the gap at least `need` bytes wide, taking more of the pool's free
// space behind the upper part; false when the pool has not that much.
bool widen_gap(text_gap& g, pool_count need);

}  // namespace jex
