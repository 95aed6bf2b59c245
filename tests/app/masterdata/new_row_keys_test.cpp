// 增加 in each master-data window hands the keys to the new row's first field, so that the
// administrator types the new entry at once, without Tabs from the button and without landing in the
// column used last.

#include "app/shell/desk_settings.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <functional>

namespace {

using namespace vx::test;

class new_row_keys : public books_fixture {
protected:
    new_row_keys()
    {
        exec(
            "INSERT INTO 收费项目 (收费代码, 项目名称, 项目单位, 收费价格) VALUES ('100', '胸透', '次', 40)");
        exec("INSERT INTO 发票使用情况 (领票时间, 起始编号, 截止编号, 状态, 当前票号) "
             "VALUES ('2026-12-01 09:00:00', '00000001', '00000100', '使用中', '00000042')");
        desk::desk_settings settings;
        settings.initial_password = "864201";
        desk::use_settings(settings);
    }
};

TEST_F(new_row_keys, go_into_the_first_field_the_administrator_types)
{
    const struct {
        const char* window;
        bool modal;
        const char* list;
        std::function<void()> add;
        const char* used_last;
        const char* column;
        const char* typed;
    } windows[] = {
        {"win_fapiaolingqujilu", false, "lp", [] { press_access_key('Z'); }, "备注", "起始编号", "00000101"},
        // Its buttons have no access letters.
        {"win_shoufeixiangmu", true, "dw_1", [] { click(find("pb_1")); }, "收费价格", "收费代码", "102"},
        {"win_keshixinxi", true, "dw_1", [] { press_access_key('Z'); }, "科室名称", "科室代码", "02"},
        {"win_caozuorenyuan", false, "lp", [] { press_access_key('Z'); }, "备注", "编号", "09"},
    };
    for (const auto& each : windows) {
        SCOPED_TRACE(each.window);
        const auto work = [&](vx::window& shown) {
            take_keyboard(shown);
            auto* list = dynamic_cast<vx::datawindow*>(vx::control::owner_of(find_widget(each.list)));
            ASSERT_NE(list, nullptr);
            // The cursor was last in another column of the first row.
            list->set_focus();
            ASSERT_EQ(list->set_column(QString(each.used_last)), 1);
            each.add();
            const int added = list->row_count();
            EXPECT_EQ(list->get_row(), added);
            EXPECT_EQ(focused_control(), each.list);
            EXPECT_EQ(list->get_column_name(), each.column);
            type(each.typed);
            press(Qt::Key_Tab);
            EXPECT_EQ(list->get_item(added, QString(each.column)).text(), each.typed);
            vx::close_window(shown);
        };
        if (each.modal) {
            expect_window(each.window, work);
            EXPECT_EQ(vx::open_window(each.window), nullptr);
        } else {
            vx::window* shown = vx::open_window(each.window);
            ASSERT_NE(shown, nullptr);
            work(*shown);
        }
        settle();
        expect_no_more_boxes();
    }
}

} // namespace
