// FENK's screens on the headless backend: a fresh FENK state in a scratch
// directory that drive C: stands for, a help text of numbered lines, and a
// way to run the interactive mode until Exit or the end of the script.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace screens_testing {

constexpr int session_used_up = -100;  // the script ran out with FENK still running

class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Drive letters mapped to subdirectories of the scratch directory, e.g.
    // {"A", "C", "D"}; the first one listed holding "c" is current.
    void map_drives(const std::vector<std::string>& letters);
    // Runs FENK's interactive mode; returns the exit code, or session_used_up.
    int run_session();
    // Runs a routine until it returns or the script is used up.
    template <typename F>
    bool run_until_used_up(F routine) {
        try {
            routine();
            return true;
        } catch (const plat::script_used_up&) {
            return false;
        }
    }
    std::string work_file(const std::string& name) const { return dir_.file("c/" + name); }

    plat::headless_backend hb;
    testing_support::temp_dir dir_;
    std::string previous_;
};

// 72 help lines "help line 0" to "help line 71".
std::vector<std::string> numbered_help(int count = 72);

}  // namespace screens_testing
