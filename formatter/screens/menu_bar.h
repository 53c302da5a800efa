// FENK's menu bar in the top right corner of the main screen: Exit, Menu,
// Run: and ediT; the hot keys h and d (Help and Disk) and the idle hook that
// watches the Help and Disk buttons for the mouse.
#pragma once

namespace fenk {

// Runs the menu bar; it ends FENK through its Exit item and does not return.
void run_menu_bar();
// Sets the hot keys h, H (help viewer) and d, D (Disk command).
void set_menu_hot_keys();
// The idle hook: the left button on the Help or Disk button runs its command.
void mouse_button_check();

}  // namespace fenk
