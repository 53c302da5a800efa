// Opening a file for writing so that a failed write never destroys what was
// there. A replaced file is written beside the old one and renamed over it
// only once every byte is written and flushed (keeping its permissions, owner
// and extended attributes); a file with several hard links is written in place
// after a safe copy was made, and put back from the copy when the write fails.
// A symbolic link is followed where the kernel's protected-symlinks rule
// would follow it: the file it points to is written, the link stays. An
// appended file is cut back to its old length when the write fails.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/util/unique_fd.h"

namespace jex {

class output_file {
public:
    output_file() = default;
    ~output_file();  // without a successful commit the old file is kept
    output_file(const output_file&) = delete;
    output_file& operator=(const output_file&) = delete;

    // 0, or -1 with errno set when the file cannot be written (nothing
    // changed on disk); EACCES for a link resolve_links refuses.
    int open(const char* name, bool append);
    int fd() const { return fd_.get(); }
    // Flushes to the disk and puts the new text in place: 0, or -1 with errno
    // set and the old file as it was.
    int commit();

private:
    enum class method { none, rename_over, new_file, in_place, append, device };
    void abandon();
    void drop_copy();  // removes the safe copy, errno kept

    method how_ = method::none;
    plat::unique_fd fd_;
    std::string path_;       // the file written (symbolic links resolved)
    std::string temp_path_;  // the new text, for rename_over
    std::string copy_path_;  // the old text, for in_place
    off_t old_size_ = 0;     // for append
};

// The file a name finally refers to, following symbolic links only as the
// kernel's protected-symlinks rule would (whatever the system's setting): a
// link in a sticky directory that everybody may write is followed only when
// it is the user's own or the directory owner's. At a link that may not be
// followed the walk stops there and *refused (when given) is set.
std::string resolve_links(const std::string& name, bool* refused = nullptr);
// Whether resolving name's links stops at one that may not be followed.
bool link_refused(const std::string& name);

// The new text is written to NAME.jex-new before it is renamed over NAME;
// the old text of a file written in place is kept in NAME.jex-backup until
// the new one is complete and synced (.2, .3, ... when such a file is there
// already). When the file's directory takes no new file the copy goes to the
// user's state directory ($XDG_STATE_HOME/jex, else ~/.local/state/jex;
// made 0700) as NAME.HASH.jex-backup, mode 0600, HASH telling the file's
// full path. These names are there only while a save runs, or after it was
// interrupted.
inline constexpr const char* new_suffix = ".jex-new";
inline constexpr const char* backup_suffix = ".jex-backup";
// A rescue file (NAME.save) is written as NAME.save.jex-new first.
inline constexpr const char* rescue_suffix = ".save.jex-new";
// A new file of our own beside path named path + what (.2, .3, ... when
// taken), made with O_EXCL and without following links; `created` gets its
// name. An invalid fd when none can be made.
plat::unique_fd create_beside(const std::string& path, const char* what, std::string& created);
// The files an interrupted save of `name` left beside it.
std::vector<std::string> interrupted_save_files(const std::string& name);

}  // namespace jex
