// The settings panel "Toggle Session Defaults": a menu of the run settings
// beside a column of their current values. Choosing an item flips a toggle,
// steps a column number or asks for a mask or a path; Esc closes the panel.
#pragma once

namespace fenk {

// The select routine of the menu bar's " Menu " item.
void settings_menu();

}  // namespace fenk
