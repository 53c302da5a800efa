// Pass 2's line rules, stated once for every way the work files are read
// (mapped and walked through their masks, or one line at a time through the
// line reader): what each entry line of "amain.fnk" and the continuation
// lines it owns in "adesc.fnk" become in the output file.
#pragma once
#include <cstdint>
#include <limits>

#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_passes.h"

namespace fenk {

// The continuation lines the table holds next: the entry line they belong
// to and how many of them are still to come.
struct text_run {
    std::int64_t owner = 0;
    std::uint64_t owned = 0;
};

// The next run of the table; after the last slot no entry line owns any.
inline void next_text_run(continuation_table& table, text_run& run) {
    if (!table.take_run(run.owner, run.owned)) run.owner = std::numeric_limits<std::int64_t>::min();
}

// The texts the entry line numbered `counter` owns: each put by `text(keep)`
// (false: it could not be read), and the run after them taken.
template <class Text>
[[gnu::always_inline]] inline bool owned_texts(continuation_table& table, text_run& run, std::int64_t counter,
                                               bool keep, Text&& text) {
    while (run.owner == counter) {
        for (; run.owned > 0; --run.owned)
            if (!text(keep)) return false;
        next_text_run(table, run);
    }
    return true;
}

// Continuation lines that stood before the first entry line (numbered with
// the counter's start value) belong to no entry line: they are read and
// dropped.
template <class Text>
[[gnu::always_inline]] inline pass_status drop_leading_texts(continuation_table& table, text_run& run,
                                                             std::int64_t counter, Text&& text) {
    next_text_run(table, run);
    return owned_texts(table, run, counter, false, text) ? pass_status::ok : pass_status::adesc_read_error;
}

// One entry line: the entry counter goes up and `progress(counter)` is
// told; a line end (`line_end()`) comes before every written line but the
// first; the entry line (`entry(keep)`, which deletes its column range) and
// then the texts of the continuation lines it owns, directly after it, are
// written when its number is above 0, and read and dropped otherwise.
template <class Progress, class Line_end, class Entry, class Text>
[[gnu::always_inline]] inline pass_status merge_entry_line(std::int64_t& counter, continuation_table& table,
                                                           text_run& run, Progress&& progress,
                                                           Line_end&& line_end, Entry&& entry, Text&& text) {
    ++counter;
    progress(counter);
    const bool keep = counter > 0;
    if (counter > 1) line_end();
    if (!entry(keep)) return pass_status::amain_read_error;
    return owned_texts(table, run, counter, keep, text) ? pass_status::ok : pass_status::adesc_read_error;
}

}  // namespace fenk
