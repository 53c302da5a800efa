// Writing a range of the pool (a whole file or a block) to a file. In text
// mode every LF is written as CR LF; in binary mode the bytes go as they are.
// A replaced file is never destroyed by a failed write (see safe_replace.h).
#pragma once
#include "editor/text/records.h"

namespace jex {

// mode: "w" / "wb" create or replace, "a" / "ab" append ("b": no CR LF).
// kind: 0 the range [start, end) as it is; 1 box, 2 line, 3 stream block of
// block_file (its columns taken from the block fields). 0 success, -1 failure
// (nothing written for kinds 1-3 when no block is marked).
int write_text(const char* name, const char* mode, pool_pos start, pool_pos end, int kind);
// write_text with "w" when line_ending is 1, "wb" when 2.
int write_file_text(const char* name, pool_pos start, pool_pos end, int kind);
// write_text with "a" when line_ending is 1, "ab" when 2.
int append_file_text(const char* name, pool_pos start, pool_pos end, int kind);

// The range [start, end) to an open descriptor, LF as CR LF when line_ending
// is 1: 0, or -1 when a write fails.
int write_range_to(int fd, pool_pos start, pool_pos end);

}  // namespace jex
