#include "formatter/screens/disk_command.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "screens_fixture.h"
#include "support/screen_text.h"

using namespace fenk;

using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

// Takes rows and columns counted from 1, while screen_text counts from 0: text_at(5, 10, 4) reads
// row 4, column 9.
std::string text_at(int row, int col, int count) { return screen_text(row - 1, col - 1, count); }

class disk_command_test : public screens_testing::ScreensFixture {};

TEST_F(disk_command_test, StepsThroughTheDrivesFoundSkippingGapsAndWrapping) {
    map_drives({"A", "C", "D"});
    ASSERT_EQ(fenk::state.drive_indicator, "C:");
    const char* expected[] = {"D:", "A:", "C:", "D:"};
    for (const char* drive : expected) {
        disk_command();
        EXPECT_EQ(fenk::state.drive_indicator, drive);
        EXPECT_EQ(text_at(5, 10, 4), std::string("\020") + drive + "\021");
        EXPECT_EQ(fenk::state.pick_spec, std::string(drive) + "\\*.*");
        EXPECT_EQ(plat::drive_name(plat::current_drive()), drive);
    }
    EXPECT_EQ(plat::current_directory(), dir_.file("drive_D"));
}

TEST_F(disk_command_test, ASingleDriveStaysButTheButtonAndIndicatorAreRedrawn) {
    disk_command();
    EXPECT_EQ(fenk::state.drive_indicator, "C:");
    EXPECT_EQ(text_at(5, 10, 4), "\020C:\021");
    EXPECT_EQ(screen_attr(4, 9), 0x71);
    EXPECT_EQ(text_at(3, 10, 4), "Disk");
    EXPECT_EQ(screen_attr(2, 9), 0x3C);   // D in light red
    EXPECT_EQ(screen_attr(2, 10), 0x3E);  // isk in yellow
    EXPECT_EQ(text_at(2, 9, 1), "\311");  // raised again: double line
}

TEST_F(disk_command_test, ThePickSpecKeepsTheReadMask) {
    map_drives({"C", "E"});
    session_defaults.Read_Mask = "*.txt";
    drive_step();
    EXPECT_EQ(fenk::state.pick_spec, "E:\\*.txt");
    EXPECT_EQ(text_at(5, 10, 4), "\020E:\021");
}

}  // namespace
