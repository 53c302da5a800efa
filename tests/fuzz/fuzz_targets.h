// Fuzz targets: each takes any bytes, runs one part of the programs on them
// and checks its rules; a broken rule ends the process (abort) after saying
// which. libFuzzer drives them (tests/fuzz/libfuzzer_main.cpp, built with
// clang: `make fuzz`); the normal test run replays the corpora kept in
// tests/fuzz/corpus through the same entry points.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The key decoder: the bytes decoded in one piece, and again split where the
// first byte's bits say and byte by byte, give the same events; every key has
// a code; everything is consumed with a flush.
int key_decoder_input(const std::uint8_t* data, std::size_t size);

// The conversion engine on the bytes as a listing (the first byte picks the
// number of header lines): its count and output follow the line rules.
int listing_conversion(const std::uint8_t* data, std::size_t size);

// jex on the headless backend with each byte as a key (from a table of the
// editing, block, window and file keys), its pool rules checked whenever it
// asks for a key and at the end.
int jex_random_keys(const std::uint8_t* data, std::size_t size);

// The pool's rules: each file starts where the one before it in the pool
// ended and ends with
// its 0x1A mark, its line count equals its LFs, text_end follows the last
// file, every window's line starts its line number. "" when they hold.
std::string pool_invariant_failure();

// Says what is wrong and aborts.
[[noreturn]] void broken(const std::string& what);

}  // namespace fuzz
