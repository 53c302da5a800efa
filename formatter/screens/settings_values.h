// The value column of the settings panel: each setting's current value at
// column 46 of its row, and the settings items' changes to the values.
#pragma once

namespace fenk {

void write_all_setting_values();

void toggle_header_check();
void step_delete_start();
void step_delete_count();
void enter_read_mask();
void enter_write_mask();
void toggle_no_delete();
void enter_write_path();

// A column number's step: 79 goes round to 1, 80 and more stay.
int stepped_column(int value);

}  // namespace fenk
