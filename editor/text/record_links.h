// The file list and the window list are doubly linked through each record's
// next and prev: linking a record in after another (or at the head of the
// list) and unlinking it again.
#pragma once

namespace jex {

// Links r directly after `after`, or at the head of the list when `after` is
// null.
template <class Record>
void link_record_after(Record* r, Record* after, Record*& head) {
    if (after) {
        r->prev = after;
        r->next = after->next;
        if (after->next) after->next->prev = r;
        after->next = r;
    } else {
        r->prev = nullptr;
        r->next = head;
        if (head) head->prev = r;
        head = r;
    }
}

// Takes r out of the list; its own links are cleared.
template <class Record>
void unlink_record(Record* r, Record*& head) {
    if (r->prev)
        r->prev->next = r->next;
    else
        head = r->next;
    if (r->next) r->next->prev = r->prev;
    r->next = r->prev = nullptr;
}

}  // namespace jex
