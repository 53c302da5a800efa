// Output that may wait: a FIFO without a reader, one whose reader stops
// reading, one whose writer sends nothing, a child that does not end. Each wait ends on Esc (other keys typed
// meanwhile are dropped) or on a termination signal, and otherwise lasts
// only as long as the target takes nothing.
#include "platform/terminal/waiting_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/pc/input_news.h"
#include "platform/pc/keyboard.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/termination.h"
#include "support/temp_dir.h"

namespace {

class waiting_output : public ::testing::Test {
protected:
    void SetUp() override {
        plat::set_backend(&keys_);
        plat::reset_keyboard();
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override {
        plat::reset_keyboard();
        plat::set_backend(nullptr);
    }

    plat::headless_backend keys_;
    testing_support::temp_dir dir_;
    std::string fifo_ = dir_.file("fifo");
};

TEST_F(waiting_output, a_fifo_without_a_reader_is_waited_for_until_esc_and_other_keys_go) {
    plat::set_resize_keystrokes(true);
    keys_.keys("a Ctrl-C").resize(30).keys("Esc x");
    plat::unique_fd fd = plat::open_waiting(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
    EXPECT_FALSE(fd);
    EXPECT_EQ(errno, ECANCELED);
    ASSERT_TRUE(plat::kbhit_no_wait());
    EXPECT_EQ(plat::read_keystroke().code, plat::resize_keystroke) << "the resize is the program's news";
    EXPECT_FALSE(plat::kbhit_no_wait()) << "the keys before Esc ran nowhere";
    EXPECT_FALSE(keys_.script_done()) << "the key after Esc is the program's";
}

TEST_F(waiting_output, a_reader_that_comes_later_gets_everything) {
    std::string got;
    std::thread reader([&] {
        usleep(200 * 1000);
        plat::unique_fd in(::open(fifo_.c_str(), O_RDONLY | O_CLOEXEC));
        char buf[65536];
        ssize_t n;
        while ((n = read(in.get(), buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
    });
    const std::string text(1 << 20, 'x');  // more than a pipe holds
    {
        plat::unique_fd fd = plat::open_waiting(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_TRUE(fd);
        EXPECT_TRUE(plat::write_waiting(fd.get(), text.data(), text.size()));
    }
    reader.join();
    EXPECT_EQ(got, text);
}

TEST_F(waiting_output, a_reader_that_stops_reading_holds_the_write_until_esc_or_a_signal) {
    plat::unique_fd in(::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    plat::unique_fd fd = plat::open_waiting(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_TRUE(fd);
    const std::string text(1 << 20, 'x');
    keys_.keys("Esc");
    EXPECT_FALSE(plat::write_waiting(fd.get(), text.data(), text.size()));
    EXPECT_EQ(errno, ECANCELED);

    // The signal ends the program from the wait, or the write fails and
    // the next wait for input ends it.
    keys_.signal(SIGTERM);
    int status = 0;
    try {
        EXPECT_FALSE(plat::write_waiting(fd.get(), text.data(), text.size()));
        EXPECT_EQ(errno, EINTR);
        keys_.next_event(0, false);
    } catch (const plat::program_ended& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 128 + SIGTERM);
}

TEST_F(waiting_output, a_read_from_a_writer_that_sends_nothing_ends_on_esc) {
    plat::unique_fd in(::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    plat::unique_fd out(::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC));
    char buf[16];
    ASSERT_EQ(write(out.get(), "abc", 3), 3);
    EXPECT_EQ(plat::read_waiting(in.get(), buf, sizeof buf), 3);
    keys_.keys("Esc");
    EXPECT_EQ(plat::read_waiting(in.get(), buf, sizeof buf), -1);
    EXPECT_EQ(errno, ECANCELED);
    out.reset();
    EXPECT_EQ(plat::read_waiting(in.get(), buf, sizeof buf), 0) << "the writer went: the end";
}

TEST_F(waiting_output, a_child_is_waited_for_at_most_the_limit) {
    pid_t quick = fork();
    if (quick == 0) _exit(3);
    int status = 0;
    ASSERT_TRUE(plat::wait_for_child_waiting(quick, 10000, status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);

    pid_t slow = fork();
    if (slow == 0) {
        pause();
        _exit(0);
    }
    EXPECT_FALSE(plat::wait_for_child_waiting(slow, 200, status)) << "the time is up";
    keys_.keys("Esc");
    EXPECT_FALSE(plat::wait_for_child_waiting(slow, 60000, status)) << "Esc";
    kill(slow, SIGKILL);
    waitpid(slow, &status, 0);
}

}  // namespace
