#include "formatter/conversion/continuation_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

using namespace fenk;

namespace {

std::vector<std::int64_t> read_back(continuation_table& table) {
    std::vector<std::int64_t> out;
    std::int64_t n;
    EXPECT_TRUE(table.start_reading());
    while (table.peek(n)) {
        out.push_back(n);
        table.advance();
    }
    return out;
}

TEST(continuation_table, GivesBackTheNumbersInOrder) {
    continuation_table table(-3);
    std::vector<std::int64_t> numbers = {-3, -3, 1, 1, 1, 2, 40000, 40000, 5'000'000'000};
    for (auto n : numbers) table.add(n);
    EXPECT_EQ(read_back(table), numbers);
    EXPECT_FALSE(table.failed());

    continuation_table empty(0);
    EXPECT_TRUE(read_back(empty).empty());
}

TEST(continuation_table, ALongTableMovesToAnUnlinkedFileAndComesBackWhole) {
    testing_support::temp_dir dir(true);
    continuation_table table(-3);
    std::vector<std::int64_t> numbers;
    // Far more runs than the buffer holds: one slot for each of many entries,
    // now and then several for one, now and then a wide gap.
    std::int64_t n = -2;
    for (int i = 0; i < 300'000; ++i) {
        n += (i % 1000 == 0) ? 100'000 : 1 + i % 3;
        int repeat = 1 + (i % 7 == 0 ? 3 : 0);
        for (int r = 0; r < repeat; ++r) {
            table.add(n);
            numbers.push_back(n);
        }
    }
    EXPECT_EQ(read_back(table), numbers);
    EXPECT_FALSE(table.failed());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // nothing left under a name
}

}  // namespace
