/*
 * Builds a clean FENK for a test and takes it down again, with directories standing in for drives,
 * and turns the way the interactive mode ends into a number. The current directory, environment
 * setting and backend belong to the whole process, so TearDown puts them back for the next test.
 */
#include "screens_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "formatter/fenk_globals.h"
#include "formatter/screens/interactive_mode.h"
#include "formatter/start_up.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/menus.h"
#include "support/screen_text.h"

using namespace fenk;

namespace screens_testing {

std::vector<std::string> numbered_help(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("help line " + std::to_string(i));
    return lines;
}

void ScreensFixture::SetUp() {
    testing_support::reset_platform();
    kit::reset_kit_input();
    kit::reset_menus();
    reset_fenk_state();
    plat::set_backend(&hb);
    // Must be read before map_drives() changes the current directory.
    previous_ = std::filesystem::current_path().string();
    map_drives({"C"});
    fenk::state.help_table = numbered_help();
}

void ScreensFixture::map_drives(const std::vector<std::string>& letters) {
    std::string map;
    // Made even when C is not among the letters, because it becomes the current directory below. A
    // second mkdir for C just fails, and the result is ignored.
    mkdir(dir_.file("c").c_str(), 0755);
    for (const auto& letter : letters) {
        std::string dir = dir_.file(letter == "C" ? "c" : "drive_" + letter);
        mkdir(dir.c_str(), 0755);
        map += letter + "=" + dir + ";";
    }
    setenv(plat::drive_map_setting, map.c_str(), 1);
    std::filesystem::current_path(dir_.file("c"));
    plat::reset_drives();
    init_session_defaults();
    scan_drives();
    fenk::state.home_directory = plat::current_directory();
}

void ScreensFixture::TearDown() {
    std::filesystem::current_path(previous_);
    unsetenv(plat::drive_map_setting);
    plat::reset_drives();
    kit::reset_kit_input();
    kit::reset_menus();
    reset_fenk_state();
    // hb is a member and is destroyed after TearDown, so the platform must let go of it here.
    plat::set_backend(nullptr);
}

int ScreensFixture::run_session() {
    try {
        run_interactive_mode();
    } catch (const plat::program_ended& e) {
        return e.status;
    } catch (const plat::script_used_up&) {
        return session_used_up;
    }
    // A plain return is neither Exit nor a used-up script, so it gets a number of its own.
    return -1;
}

}  // namespace screens_testing
