// The built jex in a pseudo-terminal: what reaches the terminal for a burst
// of keys, as a user on a slow link or with auto-repeat meets it.
#include <gtest/gtest.h>

#include <string>

#include "bench/pty_session.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using testing_support::temp_dir;

const std::string frame_end = "\x1b[?2026l";
const std::string key_pgdn = "\x1b[6~";

TEST(jex_in_a_terminal, a_burst_of_keys_is_drawn_once_not_key_by_key) {
    const std::string jex = testing_support::binary_dir() + "/bin/jex";
    if (!testing_support::file_exists(jex)) GTEST_SKIP() << "jex is not built";
    temp_dir dir;
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + " of the text to page through\r\n";
    testing_support::write_file(dir.file("big.txt"), text);

    pty_session s({jex, "big.txt"}, dir.path());
    ASSERT_TRUE(s.wait_for("mem=", 30));
    ASSERT_TRUE(s.wait_until_quiet(0.2, 30));
    // One PgDn: one frame, the new page.
    std::size_t before = s.output_bytes();
    s.send(key_pgdn);
    ASSERT_TRUE(s.wait_for(frame_end, 30));
    ASSERT_TRUE(s.wait_until_quiet(0.2, 30));
    const std::size_t one_key = s.output_bytes() - before;
    ASSERT_GT(one_key, 500u);
    // 300 PgDn arriving at once: the pages in between are never sent.
    before = s.output_bytes();
    std::string burst;
    for (int i = 0; i < 300; ++i) burst += key_pgdn;
    s.send(burst);
    ASSERT_TRUE(s.wait_until_quiet(0.3, 30));
    EXPECT_LT(s.output_bytes() - before, 10 * one_key);
    s.kill_now();
}

// What jex asks of the terminal and gives back: the application keypad (so
// xterm tells the grey keys apart) and mouse reports of presses and the wheel
// only, not of motion (FENK's window kit has button-event tracking).
TEST(jex_in_a_terminal, asks_for_the_keypad_and_presses_only_and_gives_them_back) {
    const std::string jex = testing_support::binary_dir() + "/bin/jex";
    if (!testing_support::file_exists(jex)) GTEST_SKIP() << "jex is not built";
    temp_dir dir;
    testing_support::write_file(dir.file("a.txt"), "text\n");
    pty_session s({jex, "a.txt"}, dir.path());
    ASSERT_TRUE(s.wait_for("\x1b[?1049h", 30));
    EXPECT_TRUE(s.wait_for("\x1b=", 30));
    EXPECT_TRUE(s.wait_for("\x1b[?1006h", 30));
    EXPECT_TRUE(s.wait_for("\x1b[?1000h", 30));
    ASSERT_TRUE(s.wait_for("mem=", 30));
    s.send("\x1bOR");  // F3 quits the unchanged file and with it jex
    EXPECT_TRUE(s.wait_for("\x1b[?1000l", 30));
    EXPECT_TRUE(s.wait_for("\x1b>", 30));
    EXPECT_TRUE(s.wait_for("\x1b[?1049l", 30));
    EXPECT_TRUE(s.wait_end(30));
}

}  // namespace
}  // namespace jex_test
