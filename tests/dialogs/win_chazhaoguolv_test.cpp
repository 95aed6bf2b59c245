// The find/filter dialog beside a list of the day's examinations: it finds matching rows one after
// the other or filters the list, takes what is typed as a value to look for, and does no harm when
// the list is gone.

#include "dialogs/win_chazhaoguolv.h"
#include "layout/datawindow/qor_datawindow.h"
#include "runtime/data/definition.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <memory>
#include <optional>

namespace {

// Exercises the dialog against a real list in a caller's window and reads the outcome from that
// list, as its current row or its visible names, not from a returned record. Two namespace-scope
// objects register the list definition and the window under the names that SetUp uses; SetUp then
// opens the window and loads five rows. Tests open the dialog with a pointer to the list, enter a
// search with fill and press buttons by name. A message box must be announced with expect_box
// before the press that raises it.
vx::object_definition cell(const QString& column, int x, int width)
{
    return {.kind = vx::object_kind::column,
            .name = column,
            .x = x,
            .width = width,
            .height = 18,
            .text = column};
}

// One column for each kind of value the dialog can search, in the order of the items in
// open_dialog. The cells are tied to the columns by name and stand two pixels apart: the first
// ends at 2 + 160 = 162 and the next starts at 164.
const vx::data_object_registrar visits{"dwt_visits", [] {
                                           return vx::data_object{
                                               .name = "dwt_visits",
                                               .presentation = vx::presentation::tabular,
                                               .measure = vx::measure::pixels,
                                               .columns = {{"项目名称", vx::char_type(20)},
                                                           {"金额", vx::decimal_type(2)},
                                                           {"日期", vx::date_type},
                                                           {"时间", vx::datetime_type},
                                                           {"钟点", vx::time_type}},
                                               .detail_height = 18,
                                               .objects = {cell("项目名称", 2, 160), cell("金额", 164, 60),
                                                           cell("日期", 226, 80), cell("时间", 308, 140),
                                                           cell("钟点", 450, 60)},
                                           };
                                       }};

// Every value is kept as text, since set_item is given text for all five columns.
struct visit {
    QString name;
    const char* amount;
    const char* day;
    const char* moment;
    const char* time;
};

// Row numbers in the tests count from 1 in this order: "检查" occurs in rows 2, 4 and 5, "常规" in
// rows 1 and 3. The quote and the percent sign in row 4 are there to be searched for literally.
const std::vector<visit> day_list{
    {"血常规", "12.50", "2024-01-05", "2024-01-05 08:30:00", "08:30:00"},
    {"胸部X光检查", "80.00", "2024-01-06", "2024-01-06 09:15:00", "09:15:00"},
    {"尿常规", "10.00", "2024-01-07", "2024-01-07 10:00:00", "10:00:00"},
    {"O'Brien 100%检查", "100.00", "2024-01-08", "2024-01-08 14:45:30", "14:45:30"},
    {"肝功能检查", "45.00", "2024-01-09", "2024-01-09 16:00:00", "16:00:00"},
};

// The caller: a window with the list, which the test may take away while the dialog stays open.
class visit_window : public vx::window {
public:
    visit_window() : window({.place = {0, 0, 3000, 1200}})
    {
        // The list already exists here, because member initialisers run before the constructor's
        // body.
        list->set_position(0, 0);
        list->set_size(2600, 1000);
    }

    // Held by pointer so that a test can destroy the list alone while its window stays open.
    std::unique_ptr<qor_datawindow> list = std::make_unique<qor_datawindow>(*this, "dw_1");
};

// The variable exists for its initialiser, which registers the class before the tests run; the
// name must match the one SetUp opens.
const bool registered = vx::register_window<visit_window>("visit_window");

class win_chazhaoguolv_test : public testing::Test {
protected:
    // Also called directly by the last test, to build a fresh caller after the old one was closed.
    void SetUp() override
    {
        caller = static_cast<visit_window*>(vx::open_window("visit_window"));
        ASSERT_NE(caller, nullptr);
        ASSERT_TRUE(list().set_dataobject(u"dwt_visits"));
        for (const visit& row : day_list) {
            // Row 0 asks for a new row at the end, and the returned number is the one to fill.
            const int at = list().insert_row(0);
            ASSERT_TRUE(list().set_item(at, u"项目名称", row.name));
            ASSERT_TRUE(list().set_item(at, u"金额", row.amount));
            ASSERT_TRUE(list().set_item(at, u"日期", row.day));
            ASSERT_TRUE(list().set_item(at, u"时间", row.moment));
            ASSERT_TRUE(list().set_item(at, u"钟点", row.time));
        }
    }

    // Dereferences the pointer, so it must not be called between destroying the list and the next
    // SetUp.
    qor_datawindow& list() { return *caller->list; }

    /// Opens the dialog over the list with the five items, a text item first.
    void open_dialog()
    {
        vx::open_with_parm("win_chazhaoguolv", stru_chazhaoguolv{&list(),
                                                                 {{"项目名称", "char(20)"},
                                                                  {"金额", "decimal(2)"},
                                                                  {"日期", "date"},
                                                                  {"时间", "datetime"},
                                                                  {"钟点", "time"}}});
        activate();
    }

    /// A pop-up is not modal: the test works in it as a user who has clicked into it.
    static void activate()
    {
        vx::window* dialog = vx::find_window("win_chazhaoguolv");
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(dialog, nullptr);
        vx::test::find("win_chazhaoguolv")->activateWindow();
        vx::test::wait_until_active(*dialog);
    }

    /// Chooses the item and the mode and types the texts as a user would.
    void fill(int item, const QString& from, const QString& to = {}, const QString& mode = "查找")
    {
        activate();
        // The item comes first because changing it empties both texts; typing before it would be
        // lost.
        select(vx::test::find<QComboBox>("xiangmu"), item);
        vx::test::click(vx::test::find("t1"));
        vx::test::type(from);
        // A text item has no t2 to click, so an empty second text skips the field.
        if (!to.isEmpty()) {
            vx::test::click(vx::test::find("t2"));
            vx::test::type(to);
        }
        select(vx::test::find<QComboBox>("fangshi"), mode == "查找" ? 1 : 2);
    }

    /// Picks an item of a list with the keyboard, from the top.
    static void select(QComboBox* from, int item)
    {
        from->setFocus();
        // Home makes the result independent of the earlier choice. Items count from 1: item 3
        // takes two steps down, item 1 none.
        vx::test::press(Qt::Key_Home);
        for (int step = 1; step < item; ++step)
            vx::test::press(Qt::Key_Down);
    }

    static void press(const char* button) { vx::test::click(vx::test::find(button)); }

    /// The names of the rows that the list shows.
    QStringList shown()
    {
        QStringList names;
        // Rows count from 1, and row_count covers only the rows the filter lets through.
        for (int row = 1; row <= list().row_count(); ++row)
            names << list().get_item(row, u"项目名称").text();
        return names;
    }

    visit_window* caller = nullptr;
};

// Two different endings: this text appears when rows were left to search but none matched, while
// start_again appears when the search would begin beyond the last row.
const QString none_found = "系统没有查找到符合条件的记录!";
const QString no_condition = "请您先输入查找条件后再继续查找!";
const QString start_again = "系统搜索完毕,是否需要重新开始?";

TEST_F(win_chazhaoguolv_test, finds_one_match_after_the_other_and_starts_again_on_yes)
{
    open_dialog();
    fill(1, "检查");
    press("pb_1");
    EXPECT_EQ(list().get_row(), 2);
    for (const int next : {4, 5}) {
        press("pb_2");
        EXPECT_EQ(list().get_row(), next);
    }
    // The last match was row 5 of 5, so the next search would start at row 6 and the dialog asks
    // instead of searching.
    vx::test::expect_box("提示", start_again, 2); // 否: asked again
    press("pb_2");
    vx::test::expect_box("提示", start_again, 1);
    press("pb_2");
    // Yes only sets the search back to the top. This further press finds row 2; had the yes itself
    // searched, it would already be at row 4.
    press("pb_2");
    EXPECT_EQ(list().get_row(), 2);
}

TEST_F(win_chazhaoguolv_test, after_a_miss_the_next_find_starts_at_the_top)
{
    open_dialog();
    fill(1, "常规");
    press("pb_1");
    EXPECT_EQ(list().get_row(), 1);
    press("pb_2");
    EXPECT_EQ(list().get_row(), 3);
    vx::test::expect_box("提示", none_found);
    // After row 3 the search still covers rows 4 and 5, so it ends as a miss and not as the
    // question. The current row stays at 3.
    press("pb_2");
    EXPECT_EQ(list().get_row(), 3);
    press("pb_2");
    EXPECT_EQ(list().get_row(), 1);
}

TEST_F(win_chazhaoguolv_test, what_is_typed_is_looked_for_as_it_stands)
{
    struct search {
        int item;
        QString from;
        QString to;
        QStringList rows;
    };
    // Ranges include both ends: 10 to 20 keeps 10.00 and 12.50, and " 45 " to "100.00" keeps 45.00
    // and 100.00, with the blanks ignored. In text, "%" and "_" are plain characters, and an empty
    // text matches every row. A bound that is no valid value leaves no rows.
    const std::vector<search> searches{
        {1, "O'Brien", {}, {"O'Brien 100%检查"}},
        {1, "100%", {}, {"O'Brien 100%检查"}},
        {1, "%", {}, {"O'Brien 100%检查"}},
        {1, "_", {}, {}},
        {1, "' or '1'='1", {}, {}},
        {1, "", {}, {"血常规", "胸部X光检查", "尿常规", "O'Brien 100%检查", "肝功能检查"}},
        {2, "10", "20", {"血常规", "尿常规"}},
        {2, " 45 ", "100.00", {"胸部X光检查", "O'Brien 100%检查", "肝功能检查"}},
        {2, "0 OR 1=1", "1000", {}}, // no number: matches nothing
        {2, "abc", "1000", {}},
        {2, "", "1000", {}},
        {3, "2024-01-06", "2024-01-07", {"胸部X光检查", "尿常规"}},
        {3, "2024-01-08", "2024-02-30", {}}, // no such day
        {4, "2024-01-05 09:00:00", "2024-01-08 14:45:30", {"胸部X光检查", "尿常规", "O'Brien 100%检查"}},
        {5, "10:00", "16:00:00", {"尿常规", "O'Brien 100%检查", "肝功能检查"}},
        {5, "25:00", "26:00", {}},
    };
    for (const search& each : searches) {
        SCOPED_TRACE((each.from + " / " + each.to).toStdString());
        open_dialog();
        fill(each.item, each.from, each.to, "过滤");
        press("pb_1");
        // Only the set of rows is compared, not their order.
        EXPECT_THAT(shown(), testing::UnorderedElementsAreArray(each.rows));
        press("pb_4");
        vx::test::settle();
        // Closing has removed the filter, so the next search starts from all five rows again.
        EXPECT_EQ(list().row_count(), 5);
    }
}

TEST_F(win_chazhaoguolv_test, a_text_item_takes_one_wide_text_and_a_range_two)
{
    open_dialog();
    auto* from = vx::test::find<QLineEdit>("t1");
    auto* items = vx::test::find<QComboBox>("xiangmu");
    EXPECT_EQ(items->count(), 5);
    EXPECT_EQ(items->currentText(), "项目名称");
    EXPECT_EQ(vx::test::find<QComboBox>("fangshi")->currentText(), "查找");
    // While a text item is chosen the second field cannot be found, and t1 has the full width of
    // the item list.
    EXPECT_EQ(vx::test::find_widget("t2"), nullptr);
    EXPECT_EQ(from->width(), items->width());
    fill(2, "1", "2");
    EXPECT_NE(vx::test::find_widget("t2"), nullptr);
    EXPECT_LT(from->width(), items->width());
    // A new item empties both texts and forgets the condition.
    select(items, 3);
    EXPECT_EQ(from->text(), "");
    EXPECT_EQ(vx::test::find<QLineEdit>("t2")->text(), "");
    vx::test::expect_box("提示", no_condition);
    press("pb_2");
}

TEST_F(win_chazhaoguolv_test, find_next_needs_a_condition_and_does_nothing_in_filter_mode)
{
    open_dialog();
    vx::test::expect_box("提示", no_condition);
    press("pb_2");
    fill(1, "检查");
    press("pb_1");
    // Clearing drops the stored condition along with the text, so find-next complains again as it
    // did at the start.
    press("pb_3"); // 清除
    EXPECT_EQ(vx::test::find<QLineEdit>("t1")->text(), "");
    vx::test::expect_box("提示", no_condition);
    press("pb_2");
    fill(1, "检查", {}, "过滤");
    press("pb_2"); // no box
    EXPECT_EQ(list().row_count(), 5);
}

TEST_F(win_chazhaoguolv_test, a_list_without_rows_asks_to_start_again_at_once)
{
    // This is the list's own reset, which removes its rows; the list object remains, unlike after
    // a reset of the pointer that holds it.
    list().reset();
    open_dialog();
    fill(1, "检查");
    // With no rows, even the first search starts beyond the end, and a yes cannot change that: the
    // next press asks again.
    vx::test::expect_box("提示", start_again, 1);
    press("pb_1");
    vx::test::expect_box("提示", start_again, 1);
    press("pb_2");
}

TEST_F(win_chazhaoguolv_test, a_find_that_cannot_be_made_is_no_row)
{
    // The item names a column the list does not have, so the search fails; the user sees the
    // ordinary message for no match and the current row stays put.
    vx::open_with_parm("win_chazhaoguolv", stru_chazhaoguolv{&list(), {{"不存在", "char"}}});
    activate();
    fill(1, "检查");
    vx::test::expect_box("提示", none_found);
    press("pb_1");
    EXPECT_EQ(list().get_row(), 1);
}

TEST_F(win_chazhaoguolv_test, closing_shows_every_row_again_even_those_the_caller_had_filtered)
{
    ASSERT_TRUE(list().set_filter(u"金额 > 50"));
    list().filter();
    open_dialog();
    fill(1, "常规", {}, "过滤");
    press("pb_1");
    // Both names cost less than 50 (12.50 and 10.00), so the dialog's filter replaces the caller's
    // instead of narrowing it.
    EXPECT_EQ(shown(), (QStringList{"血常规", "尿常规"}));
    press("pb_3"); // 清除 leaves the filter
    EXPECT_EQ(list().row_count(), 2);
    vx::test::find("win_chazhaoguolv")->close(); // the close box
    // All five rows, not the two the caller's filter let through: its filter is not put back.
    EXPECT_EQ(list().row_count(), 5);
}

TEST_F(win_chazhaoguolv_test, a_list_that_has_gone_closes_the_dialog_harmlessly)
{
    for (const char* button : {"pb_1", "pb_2", "pb_3", "pb_4"}) {
        SCOPED_TRACE(button);
        open_dialog();
        fill(1, "检查");
        // Resets the owning pointer, which destroys the list while the dialog still has its
        // address; the next press must then close the dialog without using it.
        caller->list.reset();
        press(button);
        EXPECT_EQ(vx::find_window("win_chazhaoguolv"), nullptr);
        vx::close_window(*caller);
        vx::test::settle();
        // The next round needs a living list again, since open_dialog passes its address.
        SetUp();
    }
    // The caller's window closes with its list, and then the dialog.
    open_dialog();
    vx::close_window(*caller);
    vx::test::settle();
    // The dialog may or may not still be open once its caller is gone; if it is, closing it must
    // succeed.
    if (vx::window* left = vx::find_window("win_chazhaoguolv")) {
        EXPECT_TRUE(vx::close_window(*left));
    }
}

} // namespace
