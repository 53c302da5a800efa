// The change recorder: every routine that changes text in the pool tells it
// first what it is about to replace (note_change), and it keeps, for the
// step in progress, the text the step has replaced so far: a sorted list of
// extents, each the span the changes cover now and the bytes that stood
// there before. Notes next to or inside an extent join it, so a dense run of
// changes is one extent. The main loop opens and closes the steps; the undo
// history (undo_history.h) keeps the closed ones.
#pragma once
#include <string>
#include <vector>

#include "editor/text/records.h"

namespace jex {

// One changed span. offset counts from pool_start. `length` bytes stand
// there in the text as it is; `held` are the bytes of the other side (the
// text before the step while the step is applied, after it once undone).
struct change_extent {
    pool_count offset = 0;
    pool_count length = 0;
    std::string held;
    pool_count held_length = 0;  // held.size(), or its size in the spill file
    long long spill_offset = -1; // where held lies in the step's spill file
    // While notes come in: bytes that go before `held`, in reverse order (a
    // run of changes made from the end backwards grows the extent at its
    // front without moving what it holds).
    std::string front;
};

// The extents of the step in progress, by offset; no two overlap or touch.
struct change_notes {
    std::vector<change_extent> extents;
    pool_count held_bytes = 0;
};

// [at, at + removed) of the pool is about to be replaced by `inserted` bytes
// (the text behind moves by inserted - removed). Call before the change, with
// the pool as every earlier change left it.
void note_change(const char* at, pool_count removed, pool_count inserted);
// The same while the text is split by a gap: `at` is the position the byte
// will have once the gap is closed; text from low_end on lies at high_start.
void note_change_across_gap(const char* at, pool_count removed, pool_count inserted, const char* low_end,
                            const char* high_start);

// The notes of the step in progress, and taking them (leaving none).
const change_notes& pending_notes();
change_notes take_notes();
// Whether notes are taken at all (off while the history itself changes text).
void set_recording(bool on);

}  // namespace jex
