// The kit's mouse support: the pointer, the status of the buttons and the
// pointer's cell, the vertical range, and the support level. At level 3 the
// kit's menus and pickers take the left button as Enter (on the entry under
// the pointer) and the right button as Esc; below it they ignore the mouse.
#pragma once
#include "platform/pc/mouse.h"

namespace kit {

constexpr int mouse_full_support = 3;

void set_mouse_support(int level);
int mouse_support();

// Show and hide do not nest: one show after any number of hides shows the pointer.
void mouse_show();
void mouse_hide();
void mouse_move(int row, int col);
void mouse_vertical_range(int first_row, int last_row);

// Buttons (1 left, 2 right) and the pointer's 0-based row and column. Takes
// what input has arrived and waits a few milliseconds when nothing has, so
// polling it in a loop costs next to no CPU.
plat::mouse_status mouse_status();

// For the kit's own waiting loop: the status it has just read is handed to
// the first mouse_status call of the idle hook, so that one turn of the loop
// takes input only once and no press slips between two reads.
void offer_mouse_status(const plat::mouse_status& s);
void withdraw_mouse_status();
// How many times mouse_status has taken new input.
unsigned long mouse_status_reads();

void reset_mouse_support();

}  // namespace kit
