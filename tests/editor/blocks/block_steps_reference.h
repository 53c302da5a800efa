// The block operation's first steps and tab expansion's first loop, kept to
// compare the program's with.
#pragma once
#include "editor/blocks/block_job.h"

namespace jex_test {

void reference_range_steps(jex::block_job& j);
void reference_box_steps(jex::block_job& j);
void reference_expand_block_tabs(jex::window_info* w);

}  // namespace jex_test
