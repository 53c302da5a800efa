#include "platform/window_kit/file_picker.h"

#include "platform/terminal/terminal_render.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit_fixture.h"
#include "platform/dos/drives.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/mouse_support.h"
#include "support/temp_dir.h"

using testing_support::screen_attr;
using testing_support::screen_text;
using testing_support::write_file;

namespace {

// The Run picker's rectangle: rows 8-16, columns 20-60; entries from row 9,
// column 21, three columns of 12 with a blank between.
constexpr int top = 8, left = 20, bottom = 16, right = 60;

class file_picker_test : public kit_testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The working directory belongs to the whole process, so it is remembered here and put
        // back in TearDown before dir_ is destroyed.
        previous_ = std::filesystem::current_path().string();
        mkdir(dir_.file("drive").c_str(), 0755);
        mkdir(dir_.file("drive/lists").c_str(), 0755);
        mkdir(dir_.file("drive/Archive").c_str(), 0755);
        write_file(dir_.file("drive/b.txt"), "b");
        write_file(dir_.file("drive/A.TXT"), "a");
        write_file(dir_.file("drive/c.doc"), "c");
        write_file(dir_.file("drive/.hidden.txt"), "h");
        write_file(dir_.file("drive/lists/cd1.txt"), "1");
        setenv(plat::drive_map_setting, ("C=" + dir_.file("drive")).c_str(), 1);
        // Comes after the setenv, so that the drives start afresh with the new mapping; TearDown
        // and the empty-drive test keep the same order.
        plat::reset_drives();
        std::filesystem::current_path(dir_.file("drive"));
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        unsetenv(plat::drive_map_setting);
        plat::reset_drives();
        KitFixture::TearDown();
    }
    std::string pick(const std::string& spec, int title = 1) {
        // The listing shows entries in 0x6B and the bar in 0x1C, which is how the tests find the
        // bar.
        return kit::file_picker(top, left, bottom, right, 0, 0x69, 0x6B, 0x1C, title, spec, nullptr);
    }
    // Runs the picker until the script is used up, leaving its window up.
    void pick_and_stop(const std::string& spec) { EXPECT_THROW(pick(spec), plat::script_used_up); }
    testing_support::temp_dir dir_;
    std::string previous_;
};

TEST_F(file_picker_test, ListsDirectoriesThenMatchingFilesSortedIgnoringCaseWithTheBarOnTheFirst) {
    pick_and_stop("C:\\*.txt");
    EXPECT_EQ(screen_text(9, 21, 38), "Archive/     lists/       A.TXT       ");
    EXPECT_EQ(screen_text(10, 21, 12), "b.txt       ");
    EXPECT_EQ(screen_attr(9, 21), 0x1C);
    EXPECT_EQ(screen_attr(9, 34), 0x6B);
    // No "..": the listing is the drive's own directory.
    EXPECT_EQ(screen_text(11, 21, 12), std::string(12, ' '));
    EXPECT_NE(screen_text(8, 21, 39).find(dir_.file("drive") + "/*.txt"), std::string::npos);
}

TEST_F(file_picker_test, OnAMonochromeScreenTheBarIsReverseVideo) {
    plat::screen().monochrome = true;
    pick_and_stop("C:\\*.txt");
    plat::screen().monochrome = false;
    // Light red on blue and light cyan on brown would both be bold.
    EXPECT_EQ(screen_attr(9, 21), 0x78);
    EXPECT_EQ(screen_attr(9, 34), 0x6B);
    EXPECT_EQ(plat::sgr_for_attribute(screen_attr(9, 21), true), "0;7;1");
}

TEST_F(file_picker_test, ChoosingAFileGivesItsFullPathAndClosesThePicker) {
    hb.keys("Right Right Down Enter");  // A.TXT -> b.txt is below Archive/
    EXPECT_EQ(pick("C:\\*.TXT"), dir_.file("drive/b.txt"));
    EXPECT_EQ(kit::last_error(), 0);
    EXPECT_EQ(kit::window_count(), 0);
    EXPECT_EQ(screen_text(9, 21, 12), std::string(12, '.'));
}

TEST_F(file_picker_test, DirectoriesAreEnteredAndDotDotGoesBackButNotAboveTheDrive) {
    hb.keys("Right Enter");  // lists/
    hb.keys("Enter");        // ".." back up, the bar on lists/
    hb.keys("Enter");        // lists/ again
    hb.keys("Right Enter");  // cd1.txt
    EXPECT_EQ(pick("C:\\*.*"), dir_.file("drive/lists/cd1.txt"));

    hb.keys("Right Enter Backspace");
    pick_and_stop("C:\\*.*");
    EXPECT_EQ(screen_text(9, 21, 12), "Archive/    ");
    EXPECT_EQ(screen_attr(9, 34), 0x1C);  // back on lists/
}

TEST_F(file_picker_test, EscGivesNothingWithErrorOneAndNoFilesIsAnotherError) {
    hb.keys("Esc");
    EXPECT_EQ(pick("C:\\*.*"), "");
    EXPECT_EQ(kit::last_error(), 1);
    EXPECT_EQ(kit::window_count(), 0);

    mkdir(dir_.file("empty").c_str(), 0755);
    setenv(plat::drive_map_setting, ("D=" + dir_.file("empty")).c_str(), 1);
    plat::reset_drives();
    EXPECT_EQ(pick("D:\\*.*"), "");
    EXPECT_EQ(kit::last_error(), kit::error_no_files);
    EXPECT_EQ(pick("Q:\\*.*"), "");  // a drive that is not there
    EXPECT_EQ(kit::last_error(), kit::error_no_files);
    EXPECT_EQ(screen_text(8, 20, 10), std::string(10, '.'));  // nothing was shown
}

TEST_F(file_picker_test, EscIsIgnoredWhileTheEscFlagIsClear) {
    kit::set_esc_allowed(false);
    hb.keys("Esc");
    pick_and_stop("C:\\*.*");
    EXPECT_EQ(kit::window_count(), 1);
}

TEST_F(file_picker_test, TypedCharactersMoveTheBarToTheNextEntryStartingWithThem) {
    hb.type("bl").keys("Enter").type("c").keys("Enter");
    EXPECT_EQ(pick("C:\\*.*"), dir_.file("drive/lists/cd1.txt"));
}

TEST_F(file_picker_test, TheLeftButtonChoosesTheEntryUnderItAndTheRightOneIsEsc) {
    kit::set_mouse_support(kit::mouse_full_support);
    hb.mouse(plat::mouse_left, 9, 47).mouse(0, 9, 47);  // A.TXT in the third column
    EXPECT_EQ(pick("C:\\*.txt"), dir_.file("drive/A.TXT"));
    hb.mouse(plat::mouse_left, 9, 33).mouse(0, 9, 33);  // the blank between columns: nothing
    hb.mouse(plat::mouse_right, 12, 30).mouse(0, 12, 30);
    EXPECT_EQ(pick("C:\\*.txt"), "");
    EXPECT_EQ(kit::last_error(), 1);
}

TEST_F(file_picker_test, ALongNameIsCutToItsColumnAndShownWholeUnderTheBar) {
    write_file(dir_.file("drive/0-a-very-long-listing-name.txt"), "x");
    hb.keys("Right Right");
    pick_and_stop("C:\\*.txt");
    EXPECT_EQ(screen_text(9, 47, 12), std::string("0-a-very-lo") + static_cast<char>(175));
    EXPECT_NE(screen_text(16, 21, 39).find(" 0-a-very-long-listing-name.txt "), std::string::npos);
}

}  // namespace
