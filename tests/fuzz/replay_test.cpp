// Every corpus input of the fuzz targets replayed through the same entry
// points, and a long run of jex on random keys from a fixed seed: each rule a
// target checks holds, or the test program ends (abort) saying which.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "fuzz/targets/scratch_directory.h"
#include "support/temp_dir.h"

namespace {

using target = int (*)(const std::uint8_t*, std::size_t);

std::vector<std::string> corpus(const std::string& name) {
    std::string dir = testing_support::source_dir() + "/tests/fuzz/corpus/" + name;
    std::vector<std::string> files;
    for (const std::string& entry : testing_support::names_in(dir)) files.push_back(dir + "/" + entry);
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const std::string& name, target run) {
    std::vector<std::string> files = corpus(name);
    ASSERT_FALSE(files.empty()) << "no corpus for " << name;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string bytes = testing_support::read_file(file);
        EXPECT_EQ(run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

TEST(fuzz_corpus, KeyDecoder) { replay("key_decoder", fuzz::key_decoder_input); }
TEST(fuzz_corpus, Conversion) { replay("conversion", fuzz::listing_conversion); }
TEST(fuzz_corpus, JexKeys) { replay("jex_keys", fuzz::jex_random_keys); }

// Random keys from a fixed seed, the pool checked after every key.
TEST(random_keys, JexKeepsThePoolRulesAfterEveryKey) {
    std::mt19937 rng(1987);
    for (int run = 0; run < 40; ++run) {
        std::string keys(400, '\0');
        for (char& k : keys) {
            unsigned r = rng() % 100;
            // Mostly commands, some typing, now and then Enter, undo or redo.
            k = static_cast<char>(r < 52 ? 0x80 + rng() % 0x80
                                  : r < 88 ? 0x20 + rng() % 0x5F
                                  : r < 94 ? 0x01
                                  : r < 97 ? 0x02
                                           : 0x0A);
        }
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(fuzz::jex_random_keys(reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size()), 0);
    }
}

// A target that crashes (a broken rule, or a kill no handler sees) leaves
// no scratch directory behind for good: a broken rule removes its own, the
// next process the one of a process that is gone.
TEST(FuzzScratch, NoScratchDirectoryOutlivesACrash) {
    testing_support::temp_dir tmp;
    const char* before = std::getenv("TMPDIR");
    std::string saved = before ? before : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);
    auto crash = [](bool killed) {
        pid_t child = fork();
        if (child == 0) {
            fuzz::in_scratch_directory here;
            testing_support::write_file("LIST.TXT", "a listing");
            if (killed) raise(SIGKILL);
            fuzz::broken("on purpose");
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    };
    EXPECT_TRUE(crash(true));
    EXPECT_EQ(testing_support::names_in(tmp.path()).size(), 1u);  // no process could clean up after a kill
    EXPECT_TRUE(crash(false));
    EXPECT_TRUE(testing_support::names_in(tmp.path()).empty());
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
