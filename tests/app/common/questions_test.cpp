#include "app/common/questions.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

// A cashier who keeps pressing Enter answers every question before a void or a delete with 否.
TEST(questions, before_a_destructive_step_enter_answers_no_and_only_yes_goes_on)
{
    const struct {
        Qt::Key key;
        bool goes_on;
    } answers[] = {{Qt::Key_Return, false}, {Qt::Key_Enter, false}, {Qt::Key_N, false}, {Qt::Key_Y, true}};
    for (const auto& answer : answers) {
        test::expect_box("提示", "您确认要删除吗?", [&] { test::press(answer.key); });
        EXPECT_EQ(ask_before_destroying("您确认要删除吗?"), answer.goes_on) << answer.key;
    }
}

} // namespace
} // namespace desk
