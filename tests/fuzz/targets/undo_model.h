// The model the random-key run checks undo and redo against: the text of
// every file at each point of the history and the cursors, markers and
// blocks before and after each step, as the editor showed them between keys.
#pragma once

namespace fuzz {

// Forgets everything (a new run of jex starts).
void reset_undo_model();
// Called between commands: compares the editor with the model, or learns.
void check_undo_model();
// Undoes every step and checks that each file's text is back as loaded.
void check_undo_all();

}  // namespace fuzz
