// The files of a conversion: the listing, the work files "amain.fnk" and
// "adesc.fnk" in the current directory, and the output file, with the checks
// that keep the output from landing on the listing or on a work file.
#pragma once
#include <sys/types.h>

#include <string>

#include "platform/util/unique_fd.h"

namespace fenk {

inline constexpr const char* amain_name = "amain.fnk";
inline constexpr const char* adesc_name = "adesc.fnk";

// Which file a descriptor or path is (device and inode).
struct file_id {
    dev_t dev = 0;
    ino_t ino = 0;
    bool known = false;
    bool same_as(const file_id& o) const { return known && o.known && dev == o.dev && ino == o.ino; }
};
file_id id_of(int fd);
file_id id_of(const std::string& path, bool follow_links);

// Opens the listing for reading. A name ending in a "." that was added to a
// name without one also finds the file without it (on DOS both are one file).
// A directory cannot be opened as a listing.
plat::unique_fd open_listing(const std::string& name);

// Creates a work file afresh: what stands under its name (a file, a link) is
// removed, and the new file is made without following symbolic links.
plat::unique_fd create_work_file(const char* name);
// Opens a work file again for reading, without following symbolic links; it
// must still be the file created in the first pass.
plat::unique_fd reopen_work_file(const char* name, const file_id& created);

enum class output_clash { none, listing_is_work_file, output_is_listing, output_is_work_file };
// Checks, before anything is written, that the listing is not a work file and
// that the output path names neither the listing nor a work file.
output_clash check_conversion_files(const std::string& output_path, const file_id& listing);

enum class output_result { ok, cannot_create, output_is_listing, output_is_work_file };

// The output file while it is written: a new file under a temporary name in
// the output directory ("NAME.FNK.fenk-XXXXXX"), which takes the real name
// only once it is complete. A failed or interrupted conversion so never
// leaves a partial file under the name nor destroys an older one. Removed by
// the destructor (and by a signal that ends the program) unless finished.
struct pending_output {
    plat::unique_fd fd;
    std::string path;       // the name it gets (symbolic links resolved)
    std::string temp_path;  // empty when written in place (not a regular file)
    pending_output() = default;
    pending_output(const pending_output&) = delete;
    pending_output& operator=(const pending_output&) = delete;
    ~pending_output();
};

// Opens the output file unless its name turns out to be the listing or a
// work file, which are left untouched.
output_result create_output_file(const std::string& path, const file_id& listing, const file_id& amain,
                                 const file_id& adesc, pending_output& out);
// Flushes and closes the new text and puts it under its name: ok, or
// cannot_create when it could not be written (the old file stays), or the
// clash found at the last moment.
output_result finish_output_file(pending_output& out, const file_id& listing, const file_id& amain,
                                 const file_id& adesc);

// The work files belong to the current directory: a conversion holds them
// through an advisory lock on it, kept while `held` is open. False when
// another conversion holds them.
bool lock_work_files(plat::unique_fd& held);

// The work files (by absolute name) are removed when a signal ends the
// program while a conversion holds them; false forgets them.
void remove_work_files_on_signal(bool on);

}  // namespace fenk
