#include "editor/io/file_attributes.h"

#include <cstdint>
#include <string>

#include "editor/io/safe_replace.h"
#include "editor/screen/console.h"
#include "editor/screen/messages.h"
#include "platform/dos/attributes.h"

namespace jex {

int get_attributes(const char* name, int* attributes) {
    std::uint16_t a = 0;
    int error = plat::get_file_attributes(name, &a);
    // On an error the caller's variable keeps its old value.
    if (error == 0) *attributes = a;
    return error;
}

int set_attributes(const char* name, int attributes) {
    return plat::set_file_attributes(name, static_cast<std::uint16_t>(attributes));
}

int check_file_exists(const char* name) {
    int attributes = 0;
    return get_attributes(name, &attributes) == 0 ? 0 : -1;
}

int check_write_protect(const char* name, int row) {
    int attributes = 0;
    if (get_attributes(name, &attributes) != 0) return -1;
    if ((attributes & plat::attr_read_only) == 0) return 0;
    saved_row under;
    save_row(row, under);
    show_prompt("File is write protected! Overwrite anyway? (y/n): ", row);
    int result = -1;
    // Any answer but yes, or a failed attribute change, leaves the result at -1, so nothing is
    // overwritten.
    if (ask_yes_no() == answer_yes && set_attributes(name, plat::attr_archive) == 0) result = 0;
    restore_row(row, under);
    return result;
}

int check_link_rule(const char* name, int row) {
    if (!link_refused(name)) return 0;
    std::string message;
    compose_message(message, "not following another user's link '", name, "'");
    show_error(error_warning, row, message);
    return -1;
}

}  // namespace jex
