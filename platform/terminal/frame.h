// When the screen reaches the terminal: whenever the program waits for a key
// or pauses, and at most about 30 times a second while it is busy or while a
// burst of input is being worked through.
#pragma once

namespace plat {

// True when about 33 ms have passed since the screen was last shown. Cheap:
// long loops may call it for every item to decide whether to update progress.
bool frame_due();
// Shows the screen if it changed and a frame is due.
void present_if_due();
// Shows the screen now if it changed.
void present_now();
// Input arrived while the screen shown was up to date: the next frame of a
// burst is due an interval from now, not from when the wait began.
void restart_frame_interval();

}  // namespace plat

namespace plat {
// The next present_now shows the screen even if it did not change (a new backend).
void forget_shown_frame();
}  // namespace plat
