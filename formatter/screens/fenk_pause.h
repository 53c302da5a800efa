// FENK's pauses. The plain pause waits a number of milliseconds and returns
// early as soon as a key is waiting (the key is left for whoever reads next).
// The held pause is the one of a mouse button kept down: it also ends as soon
// as the buttons change, so every press and release is seen by the loop that
// polls the mouse after it.
#pragma once

namespace fenk {

void fenk_pause(int milliseconds);
// True when the time passed with `buttons` held throughout and no key came.
bool fenk_pause_while_held(int milliseconds, int buttons);

}  // namespace fenk
