// A fresh kit on the headless backend for each test of the menus, the picker
// and the kit's input.
#pragma once
#include <gtest/gtest.h>

#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/menus.h"
#include "platform/window_kit/windows.h"
#include "support/screen_text.h"

namespace kit_testing {

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::reset_platform();
        kit::reset_kit_input();
        kit::reset_menus();
        plat::set_backend(&hb);
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
    }
    void TearDown() override {
        kit::reset_kit_input();
        kit::reset_menus();
        plat::set_backend(nullptr);
    }
    plat::headless_backend hb;
};

}  // namespace kit_testing
