/*
 * Keeps the support level and one status that the kit's waiting loop offers to the idle hook, and
 * passes the rest to the platform's mouse calls.
 */
#include "platform/window_kit/mouse_support.h"

namespace kit {

namespace {

struct mouse_support_state {
    int level = mouse_full_support;
    bool offered = false;
    plat::mouse_status offer{};
    unsigned long reads = 0;
};

mouse_support_state ms;

}  // namespace

void set_mouse_support(int level) { ms.level = level; }
int mouse_support() { return ms.level; }

// Show and hide do not nest: one show after any number of hides shows it.
void mouse_show() {
    // The limit of 64 ends the loop even if the pointer does not become visible.
    for (int i = 0; i < 64 && !plat::mouse_visible(); ++i) plat::mouse_show();
}
void mouse_hide() {
    if (plat::mouse_visible()) plat::mouse_hide();
}
void mouse_move(int row, int col) { plat::mouse_move(row, col); }
void mouse_vertical_range(int first_row, int last_row) { plat::mouse_vertical_range(first_row, last_row); }

// An offered status is handed out once and not counted in reads; wait_kit_event compares that
// count to see whether the hook took new input.
plat::mouse_status mouse_status() {
    if (ms.offered) {
        ms.offered = false;
        return ms.offer;
    }
    ++ms.reads;
    return plat::mouse_read();
}

void offer_mouse_status(const plat::mouse_status& s) {
    ms.offer = s;
    ms.offered = true;
}

void withdraw_mouse_status() { ms.offered = false; }

unsigned long mouse_status_reads() { return ms.reads; }

void reset_mouse_support() { ms = mouse_support_state{}; }

}  // namespace kit
