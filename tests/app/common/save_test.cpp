/*
 * Tests save(), which runs a list of steps in one transaction and shows the message of the step
 * that fails. The tests compare the department count before and after to see whether a failed save
 * left anything behind.
 */
#include "app/common/desk.h"
#include "app/common/save.h"

#include "tests/app/support/books_fixture.h"
#include "tests/support/expected_boxes.h"

namespace desk {
namespace {

class saving : public books_fixture {
protected:
    bool add_department(const QString& code)
    {
        return sqlca.execute("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES (?, '内科')", {code}).ok();
    }
    int departments() { return scalar("SELECT count(*) FROM 科室信息").to_integer().value_or(-1); }
    ~saving() override { test::expect_no_more_boxes(); }
};

TEST_F(saving, stores_every_step_or_none_and_names_the_step_that_failed)
{
    const int before = departments();
    test::expect_box("错误", "第二步出错!");
    bool third_ran = false;
    // The second step repeats code 02 and fails, so the third does not run and the first step's
    // row is undone.
    EXPECT_FALSE(save(sqlca, {
                                 {[&] { return add_department("02"); }, "第一步出错!"},
                                 {[&] { return add_department("02"); }, "第二步出错!"},
                                 {[&] { return third_ran = true; }, "第三步出错!"},
                             }));
    EXPECT_FALSE(third_ran);
    EXPECT_EQ(departments(), before);

    // Code 02 can be added again because the rollback removed it.
    EXPECT_TRUE(save(sqlca, {{[&] { return add_department("02"); }, "第一步出错!"}}));
    EXPECT_EQ(departments(), before + 1);
}

TEST_F(saving, a_commit_that_fails_is_a_failed_save)
{
    const int before = departments();
    // Still uncommitted when save() runs, so the failed commit takes this row back too.
    ASSERT_TRUE(add_department("03"));

    // Another program reading the file at that moment keeps the commit from writing it.
    transaction other;
    ASSERT_TRUE(other.connect_to_file("database.db"));
    test::expect_box("提示", "保存科室时出错!");
    EXPECT_TRUE(other.select_rows("SELECT 科室代码 FROM 科室信息", {}, [&](std::span<value>) {
        // The third member sets the box title, which is 错误 without it.
        EXPECT_FALSE(save(sqlca, {{[] { return true; }, "保存科室时出错!", "提示"}}));
    }));
    EXPECT_EQ(departments(), before);
}

} // namespace
} // namespace desk
