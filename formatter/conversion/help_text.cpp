#include "formatter/conversion/help_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

#include "platform/dos/paths.h"
#include "platform/terminal/child_process.h"
#include "platform/util/unique_fd.h"

namespace fenk {

namespace {

constexpr std::uint8_t built_in_key[] = {FENK_HELP_KEY_BYTES};
// The loops below use 41 and 40 as plain numbers, so a key of another length would be indexed
// wrongly.
static_assert(sizeof built_in_key == 41, "the help key has 41 bytes");
// The key stream keeps the rule that no byte of K is zero, and the starting key has to meet it
// too.
constexpr bool key_has_no_zero() {
    for (auto b : built_in_key)
        if (b == 0) return false;
    return true;
}
static_assert(key_has_no_zero(), "the help key holds no zero byte");

constexpr std::size_t block_size = 32768;

}  // namespace

help_key_stream help_key_start() {
    help_key_stream ks;
    for (int k = 0; k < 41; ++k) ks.K[k] = built_in_key[k];
    ks.i = 0;
    return ks;
}

// The position and the changed key stay in ks, so a file handled in blocks gives the same bytes as
// one handled whole. The key never depends on the data, which is why a second run from a fresh
// start undoes the first.
void scramble_help_bytes(help_key_stream& ks, std::uint8_t* bytes, std::size_t n) {
    for (std::size_t at = 0; at < n; ++at) {
        int i = ks.i;
        // With K[0] = 5, i = 3 and K[3] = 9, t is 15 ^ 9 = 6, and the byte 0x41 becomes 0x47. Only
        // the low eight bits of t are used.
        unsigned t = (static_cast<unsigned>(ks.K[0]) * static_cast<unsigned>(i)) ^ ks.K[i];
        bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (t & 0xFF));
        std::uint8_t next = i == 40 ? ks.K[0] : ks.K[i + 1];
        // The key byte changes only after its use, by adding its neighbour modulo 256: 200 + 56
        // wraps to 0 and is then set to 1.
        ks.K[i] = static_cast<std::uint8_t>(ks.K[i] + next);
        if (ks.K[i] == 0) ks.K[i] = 1;
        ks.i = i == 40 ? 0 : i + 1;
    }
}

help_result unscramble_help_file(const std::string& help_path, std::string& plain) {
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[block_size]);
    if (!buffer) return help_result::no_memory;
    plat::unique_fd in(open(help_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) return help_result::help_not_found;
    plain.clear();
    help_key_stream ks = help_key_start();
    for (;;) {
        ssize_t n = read(in.get(), buffer.get(), block_size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return help_result::help_not_found;
        if (n == 0) return help_result::ok;
        scramble_help_bytes(ks, buffer.get(), static_cast<std::size_t>(n));
        plain.append(reinterpret_cast<const char*>(buffer.get()), static_cast<std::size_t>(n));
    }
}

void load_help_table(std::string_view plain, std::vector<std::string>& table) {
    table.clear();
    std::size_t pos = 0;
    // Lines past the table's 80 slots are left out; a last line without CR LF still counts.
    while (pos < plain.size() && static_cast<int>(table.size()) < help_table_slots) {
        std::size_t end = plain.find('\n', pos);
        std::string line(plain.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        table.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
}

// The current directory wins over the other places. When none has the file, the bare name is
// returned, so the missing file shows up when it is opened.
std::string find_help_file() {
    if (plat::file_exists("help.txt")) return "help.txt";
    std::string program_directory = plat::running_program_directory();
    if (!program_directory.empty()) {
        // Beside the program, then in the data directory of the installation
        // the program belongs to (wherever that installation was put).
        for (const char* place : {".", FENK_DATA_DIR_FROM_BIN}) {
            std::string candidate = plat::join_path(plat::join_path(program_directory, place), "help.txt");
            if (plat::file_exists(candidate)) return plat::absolute_path(candidate);
        }
    }
    std::string installed = plat::join_path(FENK_DATA_DIR, "help.txt");
    if (plat::file_exists(installed)) return installed;
    return "help.txt";
}

}  // namespace fenk
