// The working values of one block operation (copy, kopy, move, group delete,
// overlay, fill), set by its preparation and read by the box and range steps.
#pragma once
#include "editor/text/records.h"

namespace jex {

struct block_job {
    int command = 0;
    int kind = no_block;
    window_info* dest_window = nullptr;  // the current window
    file_info* dest_file = nullptr;
    window_info* source_window = nullptr;  // the first window on block_file
    file_info* block_file = nullptr;
    pool_pos D = nullptr;  // destination position
    long DL = 0;           // destination line number
    int DC = 0;            // destination column
    int B = 0, E = 0;      // block_begin_col, block_end_col
    long BL = 0, EL = 0;   // block_begin_line, block_end_line
    int W = 0;             // box width
    long H = 0;            // box height (lines of the block)
    bool S = false;        // destination file is the block file
    bool A = false;        // box: the destination lies after the block
    char fill_char = ' ';
};

}  // namespace jex
