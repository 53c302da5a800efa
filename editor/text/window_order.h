// The order in which the windows around one are visited: the nearest first,
// alternately one before it and one after it in the window list.
#pragma once
#include "editor/text/records.h"

namespace jex {

template <class Visit>
void visit_outward(const window_info* w, Visit visit) {
    for (const window_info *before = w->prev, *after = w->next; before || after;) {
        if (before) {
            visit(before);
            before = before->prev;
        }
        if (after) {
            visit(after);
            after = after->next;
        }
    }
}

}  // namespace jex
