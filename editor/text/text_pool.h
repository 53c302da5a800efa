// The text pool: one region taken at start-up that holds the text of every
// loaded file, one after another, each line ended by LF and each file by a
// 0x1A mark, with a 0x1A sentinel in the very first byte. The region is an
// address-space reservation: pages cost memory only once text is put in them.
#pragma once
#include <cstddef>

#include "editor/text/records.h"

namespace jex {

// Pool size in megabytes when JEX_POOL_MB does not say otherwise.
constexpr std::size_t default_pool_mb = 2048;

// Takes the pool: JEX_POOL_MB megabytes (default default_pool_mb), or the
// largest smaller size the system grants; sets pool_start and pool_end. 0, or
// -1 when the system grants no pool at all (start-up then ends the program
// with the fatal error "out of memory???").
int allocate_pool();
// Takes a pool of exactly `bytes` bytes; 0, or -1 when it cannot be had.
int allocate_pool_bytes(std::size_t bytes);
// Stores the leading 0x1A, moves pool_start past it and sets text_end and
// load_end to it: the pool then holds no files.
void start_pool_text();
// Gives the pool back (pool bounds become null).
void release_pool();
// Returns the memory behind the free space (text_end to pool_end) to the
// system; the text is untouched. Useful after a large amount of text left.
void release_free_space();
// Gives the pages wholly inside [from, to) of the pool back to the system
// (their bytes read as 0 after); for free space only.
void release_pages(pool_pos from, pool_pos to);

// Free bytes: pool_end - text_end.
pool_count pool_free_bytes();
// Whether [pos, pos + count) lies inside the pool.
bool inside_pool(const char* pos, pool_count count);

// Copies count bytes from source to destination, overlap-safe. A negative
// count shows the warning "negative move - contact Orvel" and moves nothing;
// so does (with its own warning) a move that would leave the pool.
void move_text(pool_pos destination, pool_pos source, pool_count count);

}  // namespace jex
