// Formatting paragraphs: the lines are re-indented to the margins, short
// lines pulled up and long ones broken, as word wrap would have left them.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 42: formats the paragraph around the cursor line from its first
// line (indented to paragraph_margin) to the blank line that ends it.
void format_paragraph(window_info* w);
// Command 43: formats from the cursor line to the end of its paragraph; the
// cursor line is indented to paragraph_margin when it starts the paragraph,
// else to left_margin.
void format_text(window_info* w);

}  // namespace jex
