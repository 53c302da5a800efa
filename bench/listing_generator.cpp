// Writes a CD-ROM directory listing of N entries for the conversion
// benchmark: three header lines, entry lines with name, size and date in
// columns 0-31 and a description, and now and then one or two continuation
// lines (31 blanks, "|", text). Lines end in CR LF. The same seed gives the
// same listing.
//
//   listing_generator ENTRIES PATH [SEED]
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A xorshift generator: each step depends only on the previous state, so a seed fixes the whole
// listing. The state must not be zero, because the shifts and XORs would then return zero forever.
struct random_bits {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Gives 0 to n - 1; n must not be zero, since it is the divisor.
    unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
};

const char* const words[] = {
    "utility", "shareware", "game",    "graphics", "viewer",    "for",    "DOS",     "Windows",
    "the",     "and",       "with",    "sound",    "driver",    "update", "version", "archive",
    "text",    "editor",    "BBS",     "door",     "adventure", "puzzle", "fonts",   "clip-art",
    "modem",   "terminal",  "program", "source",   "code",      "demo",   "music",   "player",
};
const char* const extensions[] = {"ZIP", "ARJ", "LZH", "EXE", "TXT", "GIF", "ZOO", "ARC"};

// Collects output in memory and writes it in large pieces. A failed write is remembered in
// failed_, so callers can add everything and ask ok() once after the last flush.
class output_file {
public:
    explicit output_file(const char* path) : fd_(::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    ~output_file() {
        flush();
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0 && !failed_; }
    void add(const std::string& s) {
        buffer_ += s;
        if (buffer_.size() > (1u << 20)) flush();
    }
    void flush() {
        const char* p = buffer_.data();
        std::size_t n = buffer_.size();
        while (n > 0 && fd_ >= 0) {
            // write may take fewer bytes than offered, so the loop goes on from where it stopped.
            ssize_t w = ::write(fd_, p, n);
            if (w <= 0) {
                failed_ = true;
                break;
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        // Emptied even after a failure, so the destructor's flush does not try the same bytes
        // again.
        buffer_.clear();
    }

private:
    int fd_;
    bool failed_ = false;
    std::string buffer_;
};

// Adds whole words until min_length is reached, so the result can run past it: for 12, "shareware"
// (9) and "for" give 13.
std::string text(random_bits& rnd, std::size_t min_length) {
    std::string t;
    while (t.size() < min_length) {
        if (!t.empty()) t += ' ';
        t += words[rnd.below(sizeof words / sizeof words[0])];
    }
    return t;
}

std::string entry_line(random_bits& rnd) {
    static const char name_chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::string name;
    // 3 to 8 characters, so with the dot and extension a name has at most 12 and leaves a blank in
    // its 13-column field.
    unsigned length = 3 + rnd.below(6);
    for (unsigned i = 0; i < length; ++i) name += name_chars[rnd.below(sizeof name_chars - 1)];
    name += '.';
    name += extensions[rnd.below(sizeof extensions / sizeof extensions[0])];
    char fixed[40];
    // The fields add up to 13 + 8 + 1 + 8 + 1 = 31 characters; the largest size, 4000099, fits its
    // eight columns.
    std::snprintf(fixed, sizeof fixed, "%-13s%8u %02u-%02u-%02u ", name.c_str(), 100 + rnd.below(4'000'000),
                  1 + rnd.below(12), 1 + rnd.below(28), 90 + rnd.below(6));
    std::string line = fixed;
    line.resize(32, ' ');  // name, size and date fill columns 0-31
    return line + text(rnd, 12 + rnd.below(20));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ENTRIES PATH [SEED]\n", argv[0]);
        return 2;
    }
    long long entries = std::atoll(argv[1]);
    // Setting the lowest bit keeps the state from being zero; seeds 42 and 43 therefore give the
    // same listing.
    random_bits rnd{argc > 3 ? std::strtoull(argv[3], nullptr, 10) | 1 : 0x9E3779B97F4A7C15ull};
    output_file out(argv[2]);
    if (!out.ok()) {
        std::perror(argv[2]);
        return 1;
    }
    out.add("  CD-ROM: BENCHMARK DISC VOLUME 1\r\n");
    out.add("Filename         Size Date     Description\r\n");
    out.add("------------ -------- -------- -----------------------------\r\n");
    const std::string continuation(31, ' ');
    for (long long i = 0; i < entries; ++i) {
        out.add(entry_line(rnd) + "\r\n");
        unsigned roll = rnd.below(10);
        // Rolls 0-6 give no continuation line, 7 and 8 one, 9 two.
        int more = roll < 7 ? 0 : roll < 9 ? 1 : 2;
        for (int k = 0; k < more; ++k) out.add(continuation + "| " + text(rnd, 12 + rnd.below(20)) + "\r\n");
    }
    // Flushed here because a write error in the destructor would come too late for the exit
    // status.
    out.flush();
    if (!out.ok()) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
