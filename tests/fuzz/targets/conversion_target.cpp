#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/convert_listing.h"
#include "formatter/conversion/session_defaults.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/targets/scratch_directory.h"
#include "platform/util/unique_fd.h"

namespace fuzz {

namespace {

const std::string continuation_prefix = std::string(31, ' ') + "|";

struct expected_result {
    long long count = 0;
    std::string output;
};

// The line rules, with no columns deleted: the text ends at the first 0x1A;
// a line ends at LF, CR LF or a lone CR; a line holding "|" continues the
// entry line before it (the first 31 blanks and "|" taken out); entry lines
// numbered 1 or more (the first is 1 - header_lines) are written, each
// followed by the text of its continuation lines, the lines separated by
// CR LF.
expected_result by_the_rules(std::string_view listing, int header_lines) {
    std::string_view text = listing.substr(0, listing.find('\x1a'));
    std::vector<std::string> lines;
    std::string line;
    long long counter = -header_lines;
    auto take = [&](std::string l) {
        if (l.find('|') == std::string::npos) {
            ++counter;
            if (counter >= 1) lines.push_back(std::move(l));
            return;
        }
        std::size_t prefix = l.find(continuation_prefix);
        if (prefix != std::string::npos) l.erase(prefix, continuation_prefix.size());
        if (counter >= 1) lines.back() += l;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            take(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) take(std::move(line));
    expected_result r;
    r.count = counter;
    for (std::size_t i = 0; i < lines.size(); ++i) r.output += (i ? "\r\n" : "") + lines[i];
    return r;
}

std::string whole_file(const char* name) {
    plat::unique_fd fd(open(name, O_RDONLY | O_CLOEXEC));
    std::string all;
    char buf[65536];
    for (ssize_t n; fd && (n = read(fd.get(), buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
    return all;
}

}  // namespace

int listing_conversion(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int header_lines = data[0] % 4;
    std::string_view listing(reinterpret_cast<const char*>(data) + 1, size - 1);

    in_scratch_directory here;
    {
        plat::unique_fd fd(open("LIST.TXT", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd || !plat::write_fully(fd.get(), listing.data(), listing.size())) broken("cannot write the listing");
    }
    fenk::run_settings settings;
    settings.Write_Path = here.path();
    settings.No_Delete = 1;
    settings.header_bias = -header_lines;
    fenk::conversion_progress quiet(false);
    const std::int64_t count = fenk::convert_listing("LIST.TXT", settings, quiet).count;
    const expected_result want = by_the_rules(listing, header_lines);
    if (count != want.count) broken("count " + std::to_string(count) + ", by the rules " + std::to_string(want.count));
    if (whole_file("LIST.FNK") != want.output) broken("the output does not follow the line rules");
    if (access("amain.fnk", F_OK) == 0 || access("adesc.fnk", F_OK) == 0) broken("work files left");
    return 0;
}

}  // namespace fuzz
