// The help text: kept scrambled in "help.txt", unscrambled at every start into
// the work file "of.fl", loaded into the help table and the work file deleted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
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
enum class help_result { ok, no_memory, help_not_found, cannot_write, cannot_load };

// Unscrambles `help_path` into `work_path` in blocks of 32768 bytes.
help_result unscramble_help_file(const std::string& help_path, const std::string& work_path);
// Reads the help lines (without their CR LF) from the work file into `table`
// (at most 80 lines) and deletes the work file.
help_result load_help_table(const std::string& work_path, std::vector<std::string>& table);
// Where "help.txt" is: the current directory, beside the running program,
// or in the installed data directory.
std::string find_help_file();

constexpr int help_table_slots = 80;

}  // namespace fenk
