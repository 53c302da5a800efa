// Files whose load was cut short ("too big"): their text in the pool is only
// the first part of the file on disk, so saving it under its own name would
// destroy the rest. Such a file is saved only under a name asked for.
#pragma once
#include "editor/text/records.h"

namespace jex {

void remember_cut_short(const file_info* f);
// Whether f was loaded cut short.
bool is_cut_short(const file_info* f);
// f is released (or its record is reused): it no longer counts.
void forget_cut_short(const file_info* f);

}  // namespace jex
