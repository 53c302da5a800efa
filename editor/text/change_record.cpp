#include "editor/text/change_record.h"

#include <algorithm>
#include <cstring>

#include "editor/editor_state.h"

namespace jex {

namespace {

change_notes notes;
bool recording = true;

// Extents closer than this join, the bytes between them held on both sides:
// cheaper than an extent of their own.
constexpr pool_count join_distance = 32;

struct split_text {
    const char* low_end = nullptr;  // nullptr: no gap
    const char* high_start = nullptr;
};

// Appends the bytes of closed positions [from, from + n) of the pool.
void append_text(std::string& to, const split_text& s, const char* from, pool_count n) {
    if (n <= 0) return;
    if (s.low_end && from + n > s.low_end) {
        if (from < s.low_end) {
            pool_count low = s.low_end - from;
            to.append(from, static_cast<std::size_t>(low));
            from += low;
            n -= low;
        }
        to.append(s.high_start + (from - s.low_end), static_cast<std::size_t>(n));
        return;
    }
    to.append(from, static_cast<std::size_t>(n));
}

bool holds_eof_mark(const split_text& s, const char* from, pool_count n) {
    if (n <= 0) return false;
    if (s.low_end && from + n > s.low_end) {
        const pool_count low = from < s.low_end ? s.low_end - from : 0;
        if (low > 0 && std::memchr(from, eof_mark, static_cast<std::size_t>(low))) return true;
        const char* high = s.high_start + (from + low - s.low_end);
        return std::memchr(high, eof_mark, static_cast<std::size_t>(n - low)) != nullptr;
    }
    return std::memchr(from, eof_mark, static_cast<std::size_t>(n)) != nullptr;
}

// Puts the reversed front bytes before held.
void settle(change_extent& x) {
    if (x.front.empty()) return;
    std::string all(x.front.rbegin(), x.front.rend());
    all += x.held;
    x.held = std::move(all);
    std::string().swap(x.front);
}

void note(const char* at, pool_count removed, pool_count inserted, const split_text& s) {
    if (!recording || !state.pool_start || (removed == 0 && inserted == 0)) return;
    std::vector<change_extent>& ex = notes.extents;
    const pool_count o = at - state.pool_start;
    const pool_count e = o + removed;
    // The extents the note reaches: those ending at or after o - join and
    // starting at or before e + join, with no file boundary between.
    auto lo = std::lower_bound(ex.begin(), ex.end(), o - join_distance,
                               [](const change_extent& x, pool_count v) { return x.offset + x.length < v; });
    auto hi = lo;
    while (hi != ex.end() && hi->offset <= e + join_distance) ++hi;
    while (lo != hi && lo->offset + lo->length < o &&
           holds_eof_mark(s, state.pool_start + lo->offset + lo->length, o - (lo->offset + lo->length)))
        ++lo;
    while (hi != lo && (hi - 1)->offset > e &&
           holds_eof_mark(s, state.pool_start + e, (hi - 1)->offset - e))
        --hi;

    const pool_count shift = inserted - removed;
    if (hi - lo == 1 && e <= lo->offset) {
        // Wholly before the one extent it reaches: the old bytes up to the
        // extent go on its front.
        std::string piece;
        append_text(piece, s, at, lo->offset - o);
        lo->front.append(piece.rbegin(), piece.rend());
        lo->held_length += static_cast<pool_count>(piece.size());
        notes.held_bytes += static_cast<pool_count>(piece.size());
        lo->length += (lo->offset - o) + shift;
        lo->offset = o;
        for (auto it = lo + 1; it != ex.end(); ++it) it->offset += shift;
        return;
    }
    if (hi - lo == 1 && o >= lo->offset) {
        // At or behind the start of the one extent it reaches (a run of
        // changes made forward): the extent grows in place.
        settle(*lo);
        const pool_count lo_end = lo->offset + lo->length;
        if (e > lo_end) {
            const std::size_t had = lo->held.size();
            append_text(lo->held, s, state.pool_start + lo_end, e - lo_end);
            const auto added = static_cast<pool_count>(lo->held.size() - had);
            lo->held_length += added;
            notes.held_bytes += added;
        }
        lo->length = (std::max(e, lo_end) - lo->offset) + shift;
        for (auto it = lo + 1; it != ex.end(); ++it) it->offset += shift;
        return;
    }
    for (auto it = lo; it != hi; ++it) settle(*it);
    const pool_count start = lo != hi ? std::min(o, lo->offset) : o;
    const pool_count end = lo != hi ? std::max(e, (hi - 1)->offset + (hi - 1)->length) : e;
    change_extent merged;
    merged.offset = start;
    merged.length = (end - start) + (inserted - removed);
    // The old text of [start, end): the extents' held bytes where they lie,
    // the pool's bytes between them.
    pool_count at_pos = start;
    bool first = true;
    for (auto it = lo; it != hi; ++it) {
        if (first && it->offset == start) {
            merged.held = std::move(it->held);
        } else {
            append_text(merged.held, s, state.pool_start + at_pos, it->offset - at_pos);
            merged.held += it->held;
        }
        first = false;
        notes.held_bytes -= it->held_length;
        at_pos = it->offset + it->length;
    }
    append_text(merged.held, s, state.pool_start + at_pos, end - at_pos);
    merged.held_length = static_cast<pool_count>(merged.held.size());
    notes.held_bytes += merged.held_length;

    auto place = ex.erase(lo, hi);
    place = ex.insert(place, std::move(merged));
    if (shift != 0)
        for (auto it = place + 1; it != ex.end(); ++it) it->offset += shift;
}

}  // namespace

void note_change(const char* at, pool_count removed, pool_count inserted) {
    note(at, removed, inserted, split_text{});
}

void note_change_across_gap(const char* at, pool_count removed, pool_count inserted, const char* low_end,
                            const char* high_start) {
    note(at, removed, inserted, split_text{low_end, high_start});
}

const change_notes& pending_notes() { return notes; }

change_notes take_notes() {
    for (change_extent& x : notes.extents) settle(x);
    change_notes taken = std::move(notes);
    notes = change_notes{};
    return taken;
}

void set_recording(bool on) { recording = on; }

}  // namespace jex
