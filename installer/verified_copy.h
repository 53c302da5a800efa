// Copying one package file into place: the copy is written beside its
// destination under a temporary name, flushed, renamed into place and then
// read back and compared with the source, byte for byte. A source that is
// its own destination (the same file) is never copied.
#pragma once
#include <string>

namespace installer {

enum class copy_outcome { copied, failed, same_file };

struct copy_result {
    copy_outcome outcome = copy_outcome::failed;
    std::string message;  // the failure line (without a line end), empty when copied
};

// Copies `source` to `target`. `shown_source` and `shown_target` are the
// names the failure lines use.
copy_result copy_verified(const std::string& source, const std::string& target, const std::string& shown_source,
                          const std::string& shown_target);
// Whether two paths name the same existing file.
bool same_file(const std::string& a, const std::string& b);
// Whether two files hold the same bytes (and so the same size).
bool same_contents(const std::string& a, const std::string& b);

}  // namespace installer
