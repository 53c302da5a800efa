/*
 * Holds the usage text as a fixed table of screen rows.
 */
#include "formatter/screens/usage_text.h"

namespace fenk {

// Change usage_line_count together with the lines: an extra line does not compile, and a missing
// one leaves a null pointer at the end. The defaults quoted are plain text and do not follow the
// settings.
const char* const usage_lines[usage_line_count] = {
    "    Syntax:   FENK filename.ext [/s] [/c] [/e] [/h] [/n] [/p]",
    "",
    "    Where:  s = Start of column to delete [default is 13     ]",
    "            c = Count of chars to delete  [default is 19     ]",
    "            e = Output file Extension     [default is .FNK   ]",
    "            h = Header lines to Delete    [default is  3     ]",
    "            n = NO column Delete          [default is delete ]",
    "            p = Path for *.FNK files      [default is wkg dir]",
    "",
    "    EXAMPLE:   FENK yourfile.ext /s13 /c19 /e.fnk /h3       ",
    "",
    "    Order makes no difference when entering command line arguments,",
    "    EXCEPT that the filename should be the first argument after a",
    "    call to FENK. Any or all of these switches may be omitted.",
};

}  // namespace fenk
