// The screen's side of the text layer's reports: warnings on the message
// row, the cursor line drawn again, the free space on the status line.
#include "editor/text/text_reports.h"

#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"

namespace jex {

constinit const text_reporter text_reports = {
    [](int row, std::string_view text) { show_error(error_warning, row, text); },
    update_edited_line,
    show_free_memory,
};

}  // namespace jex
