// The console: keys read whole, and text printed on a terminal outside the
// program's screen with its control bytes made visible.
#include "platform/dos/console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/util/unique_fd.h"

namespace {

// Standard input from `input` (then its end) and standard output into a pipe
// while it lives.
class console_on_pipes {
public:
    explicit console_on_pipes(const std::string& input) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        EXPECT_TRUE(plat::write_fully(in[1], input.data(), input.size()));
        close(in[1]);
        saved_in_ = dup(STDIN_FILENO);
        saved_out_ = dup(STDOUT_FILENO);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(out[1]);
        echo_ = plat::unique_fd(out[0]);
    }
    ~console_on_pipes() { restore(); }
    // What was written to standard output.
    std::string echoed() {
        restore();
        std::string all;
        char buf[256];
        for (ssize_t n; (n = read(echo_.get(), buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
        return all;
    }
    console_on_pipes(const console_on_pipes&) = delete;
    console_on_pipes& operator=(const console_on_pipes&) = delete;

private:
    void restore() {
        if (saved_in_ < 0) return;
        dup2(saved_in_, STDIN_FILENO);
        dup2(saved_out_, STDOUT_FILENO);
        close(saved_in_);
        close(saved_out_);
        saved_in_ = saved_out_ = -1;
    }
    int saved_in_ = -1, saved_out_ = -1;
    plat::unique_fd echo_;
};

TEST(ConsoleKeys, AKeyIsReadAndEchoedWholeAndKeysThatAreNoCharactersAreIgnored) {
    struct case_t {
        const char* what;
        std::string input;
        std::vector<int> keys;  // what console_read_key_echo gives, to the end of input
        std::string echo;
    } cases[] = {
        {"Up, then d", "\x1b[Ad", {'d', -1}, "d"},
        {"Ctrl-Right, F1, F5, Ctrl-A, Enter, Backspace, then c", "\x1b[1;5C\x1bOP\x1b[15~\x01\r\x7f" "c", {'c', -1},
         "c"},
        {"Alt-a, then e", "\x1b" "ae", {'e', -1}, "e"},
        {"a UTF-8 letter", "\xc3\xa9", {0xE9, -1}, "\xc3\xa9"},
        {"a lone Esc at the end", "\x1b", {-1}, ""},
        {"bytes that are no UTF-8, then f", "\xff\x80" "f", {'f', -1}, "f"},
    };
    for (const case_t& c : cases) {
        console_on_pipes con(c.input);
        std::vector<int> keys;
        for (int k = 0; k != -1 && keys.size() < 10;) keys.push_back(k = plat::console_read_key_echo());
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_EQ(con.echoed(), c.echo) << c.what;
    }
}

TEST(ConsoleKeys, AnyKeyIsOneKeyAlthoughItIsNoCharacter) {
    console_on_pipes con("\x1b[Ax");
    EXPECT_EQ(plat::console_read_key(), plat::console_not_a_character);
    EXPECT_EQ(plat::console_read_key(), 'x');
    EXPECT_EQ(plat::console_read_key(), -1);
    EXPECT_EQ(con.echoed(), "");
}

TEST(ConsoleKeys, CtrlCWhileAKeyIsAwaitedGivesTheTerminalBackItsEchoAndLineMode) {
    plat::unique_fd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(master);
    ASSERT_EQ(grantpt(master.get()), 0);
    ASSERT_EQ(unlockpt(master.get()), 0);
    plat::unique_fd slave(open(ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(slave);
    termios before;
    ASSERT_EQ(tcgetattr(slave.get(), &before), 0);
    ASSERT_TRUE((before.c_lflag & ECHO) && (before.c_lflag & ICANON));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGINT, SIG_DFL);
        dup2(slave.get(), STDIN_FILENO);
        plat::console_read_key_echo();
        _exit(0);
    }
    // Once the key is awaited (echo off), the interrupt comes.
    termios now;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(tcgetattr(slave.get(), &now), 0);
        if (!(now.c_lflag & ECHO)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(now.c_lflag & ECHO) << "the key was never awaited";
    kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    ASSERT_EQ(tcgetattr(slave.get(), &now), 0);
    EXPECT_TRUE(now.c_lflag & ECHO);
    EXPECT_TRUE(now.c_lflag & ICANON);
}

TEST(visible_text, control_bytes_and_broken_utf8_are_shown_as_hex_and_letters_stay) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"a\x1b]2;title\x07z", "a\\x1b]2;title\\x07z"},  // the terminal's title
        {"tab\there\nnew\r\x7f", "tab\\x09here\\x0anew\\x0d\\x7f"},
        {"d:\\fenk\\fenk", "d:\\fenk\\fenk"},
        {"caf\xc3\xa9 \xc3\x84rger \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xc3\x84rger \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"c1 \xc2\x9b" "31m", "c1 \\xc2\\x9b31m"},  // CSI as a UTF-8 C1 control
        {"lone \x9b" "31m", "lone \\x9b31m"},        // and as an 8-bit byte
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"nbsp \xc2\xa0.", "nbsp \xc2\xa0."},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::visible_text(c.text), c.shown) << c.text;
    EXPECT_EQ(plat::visible_text(std::string_view("nul\0x", 5)), "nul\\x00x");
}

}  // namespace
