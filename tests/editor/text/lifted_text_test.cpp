// Lifting the text behind an edit to the pool's top: the free pool stays as
// it was to every check, the text comes back whole behind the edited part
// (also when the program puts it back on ending), and one lift at a time.
#include "editor/text/lifted_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/text_pool.h"

namespace jex_test {
namespace {

using namespace jex;

class lifted_text_test : public editor_test {};

TEST_F(lifted_text_test, comes_back_whole_behind_the_edited_lines) {
    file_info* f = add_file("front\nbehind one\nbehind two\n");
    pool_pos behind = f->text_start + 6;
    const pool_count free = pool_free_bytes();
    const pool_pos end = state.pool_end;

    lifted_text t = lift_to_pool_top(behind);
    ASSERT_NE(t.from, nullptr);
    EXPECT_EQ(pool_free_bytes(), free) << "every check sees the free pool it saw";
    EXPECT_EQ(state.text_end, behind);
    EXPECT_EQ(lift_to_pool_top(f->text_start).from, nullptr) << "one lift at a time";
    // An edit in front: two bytes more.
    move_text(f->text_start + 2, f->text_start, 6);
    std::memcpy(f->text_start, "++", 2);
    state.text_end += 2;
    f->file_end += 2;
    put_back(t);
    EXPECT_EQ(state.pool_end, end);
    EXPECT_EQ(file_text(f), "++front\nbehind one\nbehind two\n");
    EXPECT_EQ(pool_free_bytes(), free - 2);

    // Put back by the ending program, in the middle of a command.
    lift_text(f->text_start + 8, 100);
    put_back_lifted_text();
    EXPECT_EQ(file_text(f), "++front\nbehind one\nbehind two\n");
    EXPECT_EQ(pool_free_bytes(), free - 2);
    put_back_lifted_text();  // nothing up: nothing done
    EXPECT_EQ(file_text(f), "++front\nbehind one\nbehind two\n");
}

}  // namespace
}  // namespace jex_test
