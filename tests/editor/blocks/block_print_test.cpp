// Printing from Alt-P: the whole file and each block kind, the progress line,
// Esc while printing, the f/b question, and the targets: a file named by
// JEX_PRINTER, a spooler on PATH that records its input, one that goes away
// early, and targets that cannot be had.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

// Keeps every different look of one screen row the program showed.
class row_recorder : public plat::headless_backend {
public:
    explicit row_recorder(int row) : row_(row) {}
    // The base class goes first, so the recorder adds to the normal presenting and does not
    // replace it. Only a change from the last look is stored: a row that goes from A to B and back
    // to A gives three entries.
    void present(const plat::text_screen& s) override {
        headless_backend::present(s);
        std::string text = cells(row_, 0, 80);
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    std::vector<std::string> seen;

private:
    int row_;
};

// Sets a variable for one test and puts the old value back.
class scoped_env {
public:
    // The old value is copied, because setenv may invalidate what getenv returned, and had_ tells
    // an unset variable from an empty one. The name is kept as a pointer and must outlive the
    // object, as a literal does. A null value removes the variable.
    scoped_env(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~scoped_env() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The members depend on their order: out_ needs the directory and printer_ needs out_. They are
// undone in reverse, so the variable is put back while the directory object still exists.
class block_print : public editor_test {
protected:
    testing_support::temp_dir dir_{true};
    std::string out_ = dir_.file("printed.prn");
    scoped_env printer_{"JEX_PRINTER", out_.c_str()};

    window_info* open(const std::string& text) {
        file_info* f = add_file(text, "text.txt");
        window_info* w = add_window(f, 1, 20);
        redraw_screen(w);
        return w;
    }
    // The marker keeps "no output file was made" apart from a file that was made and left empty.
    std::string printed() { return testing_support::file_exists(out_) ? read_file(out_) : "<nothing>"; }
    std::string row_of(const window_info* w) { return row_text(w->bottom_row); }
};

// The numbers overwrite blanks at columns 14 and 25 and do not push the rest along, so the words
// stay in place for numbers of different lengths.
std::string progress_row(long n, long total) {
    std::string row = padded_row("Printing line         of         Press ESC to cancel.");
    std::string a = std::to_string(n), b = std::to_string(total);
    row.replace(14, a.size(), a);
    row.replace(25, b.size(), b);
    return row;
}

// The kinds are 1 box, 2 line and 3 stream, as in set_block; bl, bc, el and ec are the begin line
// and column and the end line and column.
struct print_case {
    const char* name;
    const char* text;
    int kind;  // 0: the whole file
    long bl;
    int bc;
    long el;
    int ec;
    const char* want;
};

// A box is cut to its full width, so columns 1 to 3 of "ab" print as "b" and two blanks. A stream
// block is not padded: columns 1 to 9 of "abc" print as "bc". A last line without a line end still
// gets CR LF.
TEST_F(block_print, the_file_and_each_block_kind_go_out_with_cr_lf) {
    const print_case cases[] = {
        {"file", "a\nb\nc\n", 0, 0, 0, 0, 0, "a\r\nb\r\nc\r\n"},
        {"file_with_a_partial_last_line", "a\nb", 0, 0, 0, 0, 0, "a\r\nb\r\n"},
        {"box", "abcdef\nab\n", 1, 1, 1, 2, 3, "bcd\r\nb  \r\n"},
        {"line", "l1\nl2\nl3\nl4\n", 2, 2, 0, 3, 0, "l2\r\nl3\r\n"},
        {"stream", "1\n2\n3\n0123456789ABCDEF\nmiddle\n0123456789\n", 3, 4, 10, 6, 5, "ABCDEF\r\nmiddle\r\n012345\r\n"},
        {"stream_on_one_line", "abcdefgh\n", 3, 1, 2, 1, 4, "cde\r\n"},
        {"stream_past_its_line_end", "abc\nxyz\n", 3, 1, 1, 1, 9, "bc\r\n"},
    };
    for (const print_case& c : cases) {
        // The cases share one fixture, so each needs a new pool and a cleared state, in this
        // order. The output file goes too; otherwise a case that printed nothing would read the
        // text of the case before.
        reset_editor_state();
        ASSERT_EQ(jex::allocate_pool_bytes(1 << 16), 0);
        jex::start_pool_text();
        unlink(out_.c_str());
        window_info* w = open(c.text);
        if (c.kind != 0) set_block(w->file, c.kind, c.bl, c.bc, c.el, c.ec);
        keys_.keys(c.kind != 0 ? "Alt-P b" : "Alt-P f");
        main_loop_turn();
        EXPECT_EQ(printed(), c.want) << c.name;
        EXPECT_EQ(row_of(w), "") << c.name << ": the row is put back";
        EXPECT_EQ(w->file->modified, 0);
    }
}

TEST_F(block_print, the_progress_line_counts_the_lines) {
    row_recorder screen(20);
    // The recorder takes the place of keys_ and carries the key script itself. It is a local
    // object, so keys_ has to be put back before the test ends.
    plat::set_backend(&screen);
    window_info* w = open("a\nb\nc\n");
    screen.keys("Alt-P f");
    main_loop_turn();
    plat::set_backend(&keys_);
    EXPECT_EQ(printed(), "a\r\nb\r\nc\r\n");
    std::vector<std::string> progress;
    for (const std::string& row : screen.seen)
        if (row.starts_with("Printing")) progress.push_back(row);
    // Stops here if no progress row was seen, as back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), progress_row(3, 3));
    EXPECT_EQ(row_of(w), "");
}

// One key is read for each printed line: x is dropped after l1, and Esc is found after l2, so two
// lines are out.
TEST_F(block_print, esc_stops_after_the_current_line_and_other_keys_are_eaten) {
    window_info* w = open("l1\nl2\nl3\nl4\nl5\n");
    keys_.keys("Alt-P f x Esc");
    main_loop_turn();
    EXPECT_EQ(printed(), "l1\r\nl2\r\n");
    EXPECT_EQ(file_text(w->file), "l1\nl2\nl3\nl4\nl5\n") << "the x was not typed";
    EXPECT_TRUE(keys_.script_done());
}

TEST_F(block_print, a_resize_while_printing_neither_stops_it_nor_waits_for_a_key) {
    open("l1\nl2\nl3\nl4\nl5\n");
    keys_.keys("Alt-P f").resize(30);
    main_loop_turn();
    EXPECT_EQ(printed(), "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n");
}

// The q is no answer and the question stays until Esc. Answering b without a marked block ends
// without output and without a warning.
TEST_F(block_print, the_question_waits_for_f_or_b_and_esc_prints_nothing) {
    window_info* w = open("text\n");
    keys_.keys("Alt-P q Esc");
    main_loop_turn();
    EXPECT_EQ(printed(), "<nothing>");
    keys_.keys("Alt-P b");  // no block
    main_loop_turn();
    EXPECT_EQ(printed(), "<nothing>");
    EXPECT_EQ(row_of(w), "");
}

TEST_F(block_print, a_fifo_without_a_reader_is_waited_for_until_esc) {
    ASSERT_EQ(mkfifo(dir_.file("fifo").c_str(), 0600), 0);
    scoped_env fifo{"JEX_PRINTER", dir_.file("fifo").c_str()};
    window_info* w = open("text\n");
    const std::string before = row_of(w);
    keys_.keys("Alt-P f x Esc");
    main_loop_turn();
    EXPECT_EQ(row_of(w), before) << "stopped: no message";
    EXPECT_EQ(file_text(w->file), "text\n") << "the x typed while waiting was not typed";
    EXPECT_TRUE(keys_.script_done());
}

TEST_F(block_print, an_empty_file_opens_no_target) {
    window_info* w = open("");
    const std::string before = row_of(w);
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(printed(), "<nothing>");
    EXPECT_EQ(row_of(w), before);
}

TEST_F(block_print, a_target_that_cannot_be_opened_warns) {
    scoped_env bad{"JEX_PRINTER", "/no/such/dir/printer"};
    window_info* w = open("text\n");
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: error in printing text: press a key");
}

// The base class has already set JEX_PRINTER, and this one removes it again. PATH holds nothing
// but the temporary directory, so an lpr installed on the machine cannot be found, and the scripts
// have to name cat by its full path.
class spooler_print : public block_print {
protected:
    scoped_env no_printer_{"JEX_PRINTER", nullptr};
    scoped_env path_{"PATH", dir_.path().c_str()};

    void spooler(const std::string& script) {
        std::string name = dir_.file("lpr");
        write_file(name, "#!/bin/sh\n" + script + "\n");
        // Without the execute bits the script could not be started as a program.
        chmod(name.c_str(), 0755);
    }
};

TEST_F(spooler_print, lines_go_to_lpr_through_a_pipe) {
    spooler("exec /bin/cat > '" + dir_.file("spooled") + "'");
    open("one\ntwo\n");
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(read_file(dir_.file("spooled")), "one\r\ntwo\r\n");
}

std::string long_text() {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += std::string(60, 'x') + "\n";
    return text;
}

TEST_F(spooler_print, a_job_the_spooler_did_not_take_or_failed_on_warns) {
    const struct {
        const char* script;
        bool long_job;
    } cases[] = {
        {"exit 0", true},                                    // gone before the end: EPIPE
        {"/usr/bin/head -c 100 > /dev/null; exit 0", true},  // took only a part
        {"exit 1", false},                                   // failed before the first write
        {"/bin/cat > /dev/null; echo 'lpr: no default destination' >&2; exit 1", false},
        {"/bin/cat > /dev/null; kill -9 $$", false},
    };
    for (const auto& c : cases) {
        spooler(c.script);
        window_info* w = open(c.long_job ? long_text() : "one\n");
        keys_.keys("Alt-P f");
        main_loop_turn();  // no SIGPIPE ends the test program
        EXPECT_EQ(row_of(w), "Warning: error in printing text: press a key") << c.script;
        keys_.keys("Esc");
        main_loop_turn();
    }
}

TEST_F(spooler_print, an_empty_file_prints_nothing_and_says_nothing) {
    spooler("/usr/bin/touch '" + dir_.file("started") + "'; /bin/cat > /dev/null; exit 1");
    window_info* w = open("");
    const std::string before = row_of(w);
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(row_of(w), before);
    EXPECT_FALSE(testing_support::file_exists(dir_.file("started")));
}

TEST_F(spooler_print, a_spooler_that_stops_reading_is_stopped_by_esc_or_a_signal) {
    // The spooler takes a little and then nothing more, without ending.
    spooler("/usr/bin/head -c 10 > /dev/null; exec /usr/bin/sleep 600");
    window_info* w = open(long_text());
    const std::string before = row_of(w);
    keys_.keys("Alt-P f Esc");
    main_loop_turn();
    EXPECT_EQ(row_of(w), before) << "stopped: no message";

    keys_.keys("Alt-P f").signal(SIGTERM);
    try {
        main_loop_turn();
        ADD_FAILURE() << "the signal did not end the program";
    } catch (const plat::program_ended& e) {
        EXPECT_EQ(e.status, 128 + SIGTERM);
    }
}

TEST_F(spooler_print, a_spooler_that_never_ends_is_waited_for_only_so_long) {
    spooler("/bin/cat > /dev/null; exec /usr/bin/sleep 600");
    window_info* w = open("one\ntwo\n");
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: error in printing text: press a key");
}

// No script is written here, so the search through PATH finds no lpr.
TEST_F(spooler_print, no_spooler_warns) {
    window_info* w = open("text\n");
    keys_.keys("Alt-P f");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: error in printing text: press a key");
}

}  // namespace
}  // namespace jex_test
