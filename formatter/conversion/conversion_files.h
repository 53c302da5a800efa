// The files of a conversion: the listing, the work files "amain.fnk" and
// "adesc.fnk" (in the current directory, or in a private temporary directory
// when the current one takes no new file), and the output file, with the
// checks that keep the output from landing on the listing or on a work file.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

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

// Where the work files of one conversion are: the current directory ("."),
// held through an advisory lock on it, or a private directory of its own
// (mode 0700 in TMPDIR), removed with everything in it when this goes.
struct work_directory {
    std::string dir = ".";
    bool is_private = false;
    plat::unique_fd held;  // the lock on the current directory
    std::string amain() const;
    std::string adesc() const;
    work_directory() = default;
    work_directory(const work_directory&) = delete;
    work_directory& operator=(const work_directory&) = delete;
    ~work_directory();
};

// Takes the work files of the current directory: false when another
// conversion holds them.
bool lock_work_files(work_directory& work);

enum class work_files_made { ok, amain_failed, adesc_failed, nowhere };
// Creates both work files afresh: what stands under their names (a file, a
// link) is removed, never written, and the new files are made without
// following symbolic links. When the current directory takes no new file,
// `work` becomes a private directory and they are made there; `nowhere`
// when that cannot be made either.
work_files_made create_work_files(work_directory& work, plat::unique_fd& amain, plat::unique_fd& adesc);
// Opens a work file again for reading, without following symbolic links; it
// must still be the file created in the first pass.
plat::unique_fd reopen_work_file(const std::string& path, const file_id& created);

enum class output_clash { none, listing_is_work_file, output_is_listing, output_is_work_file };
// Checks, before anything is written, that the listing is not a work file and
// that the output path names neither the listing nor a work file of the
// current directory.
output_clash check_conversion_files(const std::string& output_path, const file_id& listing);

// What interrupted conversions (a kill no handler sees) left beside the
// output file: its temporary names "NAME.FNK.fenk-XXXXXX", sorted.
std::vector<std::string> leftover_outputs(const std::string& output_path);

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

// The work files (by absolute name, and a private directory) are removed
// when a signal ends the program while a conversion holds them; null
// forgets them.
void remove_work_files_on_signal(const work_directory* work);

}  // namespace fenk
