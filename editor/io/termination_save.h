// Ending when the terminal goes away (SIGHUP) or the editor is told to end
// (SIGTERM): no change is lost. Every file with unsaved changes is written
// beside itself as NAME.save (jex.save for a file without a name), never over
// any file being edited or any file or link already there (NAME.save.2, ...
// then); each is complete before it gets its name. When its directory takes
// no new file, the copy goes to the home directory instead. Further
// termination signals wait until the rescue is done.
#pragma once
#include <string>
#include <vector>

namespace jex {

struct rescued_file {
    std::string name;       // the file's own name
    std::string save_name;  // where its text went; empty when it could not be written
};

// Writes every file with unsaved changes (the line being edited included)
// to its save file. The text in the pool is left as it is.
std::vector<rescued_file> save_unsaved_files();

// The termination routine: saves the files, puts back what start-up changed
// and the terminal, tells on standard error where the changes went, and ends
// the program with status 128 + signal_number.
[[noreturn]] void end_on_signal(int signal_number);

}  // namespace jex
