// The DOS attribute services the file commands use: does a file exist, may
// it be overwritten, and its attribute word (0x01 read-only, 0x02 hidden,
// 0x04 system, 0x20 archive); and whether its name leads through a link that
// may not be followed.
#pragma once

namespace jex {

// Like the other checks here a return code, not a truth value: 0 when the
// file exists (its attributes can be read), -1 otherwise.
int check_file_exists(const char* name);
// 0 go ahead; -1 do not write. A read-only file asks "File is write
// protected! Overwrite anyway? (y/n): " on `row`; yes makes it writable.
int check_write_protect(const char* name, int row);
// 0 go ahead; -1 do not write: name leads through another user's link in a
// sticky directory everybody may write (see resolve_links), and a warning on
// `row` says so.
int check_link_rule(const char* name, int row);
// 0 or the DOS error code.
int get_attributes(const char* name, int* attributes);
int set_attributes(const char* name, int attributes);

}  // namespace jex
