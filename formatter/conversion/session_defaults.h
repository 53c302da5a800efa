// The run settings of one FENK session and their built-in defaults (the
// session's one record, session_defaults, is part of FENK's state).
#pragma once
#include <cstdint>
#include <string>

namespace fenk {

struct run_settings {
    std::int16_t Header_Check = 0;     // 0 OFF, 1 ON: preview the header lines before a Run
    std::int64_t header_bias = -3;     // minus the number of header lines (as wide as the entry counter)
    std::int16_t Delete_Start = 13;    // 0-based first column of the range to delete
    std::int16_t Delete_Count = 19;    // characters in the range
    std::string Read_Mask = "*.*";     // listings the file picker offers
    std::string Write_Mask = ".FNK ";  // extension of the output file, trailing blanks are padding
    std::int16_t No_Delete = 0;        // 1: delete no columns
    std::string Write_Path;            // directory the output file goes to
};


}  // namespace fenk
