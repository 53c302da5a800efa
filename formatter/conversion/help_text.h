// The help text: kept scrambled in "help.txt", unscrambled at every start in
// memory (the work file "of.fl" stays private: it is never made on disk) and
// loaded into the help table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fenk {

// The running state of the scrambling key stream.
struct help_key_stream {
    std::uint8_t K[41];
    int i = 0;
};

// The key stream at its start, from the built-in 41-byte key.
help_key_stream help_key_start();
// Scrambles or unscrambles (the same transformation) n bytes in place.
void scramble_help_bytes(help_key_stream& ks, std::uint8_t* bytes, std::size_t n);

// Results of preparing the help text at start-up.
enum class help_result { ok, no_memory, help_not_found };

// Unscrambles `help_path` in blocks of 32768 bytes into `plain`.
help_result unscramble_help_file(const std::string& help_path, std::string& plain);
// The help lines (without their CR LF) of the plain text into `table` (at
// most 80 lines).
void load_help_table(std::string_view plain, std::vector<std::string>& table);
// Where "help.txt" is: the current directory, beside the running program,
// or in the installed data directory.
std::string find_help_file();

constexpr int help_table_slots = 80;

}  // namespace fenk
