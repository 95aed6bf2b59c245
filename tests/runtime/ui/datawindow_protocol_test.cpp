// The item-changed protocol: what the answers of itemchanged and itemerror do with a typed value and
// with the focus, handlers that open a window, move the focus or change the rows, and the update.

#include "runtime/ui/message_box.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"
#include "tests/runtime/ui/datawindow_fixture.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>

namespace vx::test {

namespace {

using datawindow_protocol = datawindow_test;

// One row of the table below: the text typed, the answers the two handlers give and what must hold
// after Tab. An event with -1 must stay out of the log.
struct answer_case {
    const char* typed;
    long itemchanged; ///< -1: not raised
    long itemerror;   ///< -1: not raised
    const char* stored;
    const char* column_after_tab;
    const char* text_after_tab; ///< in the editor, where the focus stayed
};

/// The response window that a handler opens to ask for a grant, with an edit of its own.
class grant_dialog : public window {
public:
    grant_dialog() : window({.type = window_type::response, .title = "授权", .place = {0, 0, 1400, 500}})
    {
        code.set_position(30, 100);
        code.set_size(1000, 100);
        code.set_tab_order(10);
    }
    single_line_edit code{*this, "grant_code"};
};

// Registers the window while statics are initialised, before a test runs; expect_window() refers
// to it by this name.
const bool grant_registered = register_window<grant_dialog>("grant_dialog");

} // namespace

TEST_F(datawindow_protocol, the_answers_decide_what_is_stored_and_where_the_focus_goes)
{
    const answer_case cases[] = {
        {"7", 0, -1, "7", "日期", ""},     // taken
        {"7", 1, 1, "", "数量", "7"},      // refused: raised as an item error, the text stays
        {"7", 2, -1, "", "日期", ""},      // refused, the focus moves on and the cell shows its value
        {"7", 1, 2, "7", "日期", ""},      // the item error takes it after all
        {"7", 1, 3, "", "日期", ""},       // the item error sets it aside and lets the focus go
        {"abc", -1, 1, "", "数量", "abc"}, // not a number: no itemchanged, refused silently
        {"abc", -1, 3, "", "日期", ""},    {"abc", -1, 2, "", "日期", ""}, // nothing to take: set aside
    };
    probe& form = open_desk().form;
    for (const answer_case& given : cases) {
        SCOPED_TRACE(testing::Message() << given.typed << " " << given.itemchanged << " " << given.itemerror);
        // Each case starts on a fresh row with a null quantity, so a refused value reads back as
        // an empty text and nothing carries over from the case before.
        form.reset();
        form.insert_row(0);
        ASSERT_EQ(form.set_column(u"数量"), 1);
        form.set_focus();
        form.on_itemchanged = [&](int, const dwobject&, const QString&) { return given.itemchanged; };
        form.on_itemerror = [&](int, const dwobject&, const QString&) { return given.itemerror; };
        form.log.clear();
        type(given.typed);
        press(Qt::Key_Tab);
        QStringList expected;
        // An answer of 1 to itemchanged leads on to itemerror with the same text, and so does a
        // text that is no number, without itemchanged. For "abc" with -1 and 3 the list holds only
        // "itemerror 1 数量 abc".
        if (given.itemchanged >= 0)
            expected << QStringLiteral("itemchanged 1 数量 %1").arg(given.typed);
        if (given.itemerror >= 0)
            expected << QStringLiteral("itemerror 1 数量 %1").arg(given.typed);
        EXPECT_EQ(form.take("itemchanged|itemerror"), expected);
        EXPECT_EQ(form.get_item(1, u"数量").text(), given.stored);
        EXPECT_EQ(form.get_column_name(), given.column_after_tab);
        // Where the focus stayed, the refused text is still pending and accept_text() fails on it;
        // in the other cases nothing is left to accept and it answers 1. The calls come after
        // take(), so they cannot disturb the events compared above.
        if (QString(given.column_after_tab) == "数量") {
            EXPECT_EQ(edited_text(), given.text_after_tab);
            EXPECT_EQ(form.accept_text(), -1);
        } else {
            EXPECT_EQ(form.accept_text(), 1);
        }
    }
}

TEST_F(datawindow_protocol, an_item_error_left_to_the_runtime_shows_its_message)
{
    probe& form = open_desk().form;
    form.on_itemerror = [](int, const dwobject&, const QString&) { return 0L; };
    ASSERT_EQ(form.set_column(u"数量"), 1);
    form.set_focus();
    type("x1");
    // The box is announced before the key, because it opens and is answered while Tab is still
    // being handled.
    expect_box("提示", "您输入的数据不正确,请重新输入!");
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.get_column_name(), "数量");
    EXPECT_EQ(edited_text(), "x1");
}

TEST_F(datawindow_protocol, a_handler_that_opens_a_box_is_asked_once_and_the_focus_stays)
{
    probe& form = open_desk().form;
    // The box takes the focus from the editor while the typed text is still being judged. That
    // loss of focus must not start a second asking, which the single entry in the log and the
    // absence of more boxes show.
    form.on_itemchanged = [](int, const dwobject&, const QString&) {
        (void)message_box("提示", "您输入的收费代码错误,系统没有找到该收费项目!");
        return 1L;
    };
    form.set_focus();
    type("ABC");
    expect_box("提示", "您输入的收费代码错误,系统没有找到该收费项目!");
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 ABC"});
    EXPECT_EQ(focused_control(), "form");
    EXPECT_EQ(form.get_column_name(), "名称");
    EXPECT_EQ(edited_text(), "ABC");

    // Trying again asks again; a text that the handler takes after its box moves on, and the focus
    // comes back into the next cell.
    form.on_itemchanged = [](int, const dwobject&, const QString&) {
        (void)message_box("提示", "已授权");
        return 0L;
    };
    expect_box("提示", "已授权");
    // Nothing was typed since, but the refused text is still pending, so Tab alone raises
    // itemchanged anew.
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 ABC"});
    EXPECT_EQ(form.get_item(1, u"名称"), value("ABC"));
    EXPECT_EQ(form.get_column_name(), "数量");
    EXPECT_EQ(focused_control(), "form");
    EXPECT_EQ(edited_text(), "");
}

TEST_F(datawindow_protocol, a_handler_that_opens_a_response_window_is_asked_once_and_the_focus_stays)
{
    ASSERT_TRUE(grant_registered);
    probe& form = open_desk().form;
    long answer = 1;
    // answer is held by reference, so the second half of the test turns the refusal into a yes
    // without a new handler. open_window() returns when the window has closed, and only then is
    // the answer given.
    form.on_itemchanged = [&](int, const dwobject&, const QString&) {
        open_window<grant_dialog>();
        return answer;
    };
    // Runs while the response window is open and stands in for the user. The 8 must land in its
    // edit: the check for "ABC" afterwards shows that it did not reach the cell.
    const auto granted = [](window& shown) {
        EXPECT_EQ(focused_control(), "grant_code");
        type("8");
        EXPECT_TRUE(close_window(shown));
    };
    form.set_focus();
    type("ABC");
    expect_window("grant_dialog", granted);
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 ABC"});
    EXPECT_EQ(focused_control(), "form");
    EXPECT_EQ(form.get_column_name(), "名称");
    EXPECT_EQ(edited_text(), "ABC");

    // Taken after the window: the Tab moves on into the next cell, and what is typed lands there.
    answer = 0;
    expect_window("grant_dialog", granted);
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 ABC"});
    EXPECT_EQ(form.get_item(1, u"名称"), value("ABC"));
    EXPECT_EQ(focused_control(), "form");
    EXPECT_EQ(form.get_column_name(), "数量");
    type("5");
    EXPECT_EQ(edited_text(), "5");
}

TEST_F(datawindow_protocol, a_handler_that_moves_the_focus_keeps_it_there)
{
    desk_window& shown = open_desk();
    probe& form = shown.form;
    form.on_itemchanged = [&](int row, const dwobject&, const QString&) {
        (void)form.set_item(row, u"备注", value("多项"));
        // Moving the focus inside the handler takes it from the cell that is being judged. The
        // answer 2 would let Tab go on to the next cell, yet the focus must stay where the handler
        // put it, and the event must come once.
        shown.other.set_focus();
        return 2L;
    };
    form.set_focus();
    type("10");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused_control(), "other");
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 10"});
    EXPECT_TRUE(form.get_item(1, u"名称").is_null());
    EXPECT_EQ(form.get_item(1, u"备注"), value("多项")) << "what the handler stored stays";
}

TEST_F(datawindow_protocol, leaving_with_a_click_or_an_access_key_asks_once_and_keeps_a_refused_text)
{
    desk_window& shown = open_desk();
    probe& form = shown.form;
    form.on_itemchanged = [](int, const dwobject&, const QString& data) { return data == "错" ? 1L : 0L; };
    int accepted = 0;
    // Leaving the cell has already asked about the text, so accept_text() here answers -1 for the
    // refused text without raising itemchanged again.
    shown.save.on_click = [&] { accepted = form.accept_text(); };
    form.set_focus();
    type("错");
    press_access_key('s');
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 错"});
    EXPECT_EQ(accepted, -1) << "the refused text is still pending when the button acts";
    EXPECT_EQ(focused_control(), "form");
    settle();

    click(find("other"));
    EXPECT_EQ(focused_control(), "form") << "a refused text keeps the focus in its cell";
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 错"});
    settle();
    type("对");
    click(find("other"));
    EXPECT_EQ(focused_control(), "other");
    // The refused 错 was still in the editor with the cursor behind it, so 对 was added to it, and
    // the whole text is no longer the one refused.
    EXPECT_EQ(form.get_item(1, u"名称"), value("错对"));
}

TEST_F(datawindow_protocol, rows_that_the_handler_changes_replace_the_typed_text)
{
    probe& lines = open_desk().lines;
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    lines.insert_row(0);
    // An emptied code removes its line and keeps five lines, as the item lines do.
    lines.on_itemchanged = [&](int row, const dwobject&, const QString& data) {
        if (!data.isEmpty())
            return 0L;
        // Row 1 goes and an empty row is added at the end, so the count stays 3 and the row of
        // code 201 moves up to 1. The typed text belonged to the deleted row, so it is dropped
        // although the answer 1 would otherwise keep it in the cell.
        lines.delete_row(row);
        lines.insert_row(0);
        return 1L;
    };
    lines.set_focus();
    EXPECT_EQ(lines.get_column_name(), "收费代码");
    press(Qt::Key_Delete);
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.take("itemchanged|itemerror"),
              (QStringList{"itemchanged 1 收费代码 ", "itemerror 1 收费代码 "}));
    EXPECT_EQ(lines.get_row(), 1);
    EXPECT_EQ(lines.get_column_name(), "收费代码");
    EXPECT_EQ(edited_text(), "201") << "the cell shows the line that moved up";
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.take("itemchanged|itemerror"), QStringList{});
    EXPECT_EQ(lines.get_column_name(), "数量");
    EXPECT_EQ(lines.row_count(), 3);
}

TEST_F(datawindow_protocol, update_takes_the_typed_text_and_writes_until_the_commit)
{
    probe& lines = open_desk().lines;
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    EXPECT_EQ(lines.take("retrieveend"), QStringList{"retrieveend 2"});
    ASSERT_EQ(lines.set_column(u"数量"), 1);
    lines.set_focus();
    type("3");
    // update() first accepts the 3 still in the editor; without that the old quantity would be
    // written.
    EXPECT_EQ(lines.update(), 1);
    ASSERT_TRUE(database.commit());
    EXPECT_EQ(stored("SELECT 收费代码, 数量 FROM 收费记录 ORDER BY id"), (QStringList{"101|3", "201|2"}));

    // The table refuses a quantity of 0: the answer 1 keeps the runtime's box away.
    lines.set_focus();
    type("0");
    EXPECT_EQ(lines.update(), -1);
    EXPECT_EQ(lines.take("dberror"), QStringList{"dberror 1"});
    database.rollback();
    EXPECT_EQ(lines.get_item(1, u"数量"), value(0)) << "the rows stay as typed";
}

TEST_F(datawindow_protocol, dberror_gets_the_shown_row_whose_write_failed_and_0_otherwise)
{
    struct failure {
        const char* what;
        std::function<int(probe&)> fail; ///< answers what the failing call answered
        const char* logged;
    };
    const failure failures[] = {
        {"a changed row",
         [](probe& lines) {
             (void)lines.set_item(2, u"数量", value(0));
             return lines.update();
         },
         "dberror 2"},
        {"a new row",
         [](probe& lines) {
             const int row = lines.insert_row(0);
             (void)lines.set_item(row, u"发票编号", value("00000001"));
             (void)lines.set_item(row, u"数量", value(1)); // no 收费代码
             return lines.update();
         },
         "dberror 3"},
        {"a filtered row",
         [](probe& lines) {
             (void)lines.set_item(1, u"数量", value(0));
             // The row with quantity 0 is changed first and filtered out next, so it is still
             // written by update() but has no number among the shown rows, and dberror gets 0.
             EXPECT_TRUE(lines.set_filter(u"数量 > 0"));
             EXPECT_EQ(lines.filter(), 1);
             return lines.update();
         },
         "dberror 0"},
        {"a deleted row",
         [&](probe& lines) {
             // The trigger makes the delete fail in the database; the row has by then left the
             // shown rows, hence the 0.
             EXPECT_TRUE(database
                             .execute("CREATE TRIGGER kept BEFORE DELETE ON 收费记录 BEGIN SELECT "
                                      "RAISE(ABORT, '收费记录不能删除'); END")
                             .ok());
             EXPECT_EQ(lines.delete_row(1), 1);
             return lines.update();
         },
         "dberror 0"},
        {"a retrieve",
         [](probe& lines) {
             // The replaced select stays with the data window, so this case must be the last: a
             // later pass could no longer retrieve its two rows.
             EXPECT_TRUE(lines.set_sql_select("SELECT 没有 FROM 没有的表"));
             return lines.retrieve({"00000001"});
         },
         "dberror 0"},
    };
    probe& lines = open_desk().lines;
    for (const failure& given : failures) {
        SCOPED_TRACE(given.what);
        ASSERT_EQ(lines.retrieve({"00000001"}), 2);
        lines.log.clear();
        EXPECT_EQ(given.fail(lines), -1);
        EXPECT_EQ(lines.take("dberror"), QStringList{given.logged});
        // Undoes what the failed case wrote or left open, and the filter is replaced below, so
        // that the next retrieve shows both rows again.
        database.rollback();
        EXPECT_TRUE(lines.set_filter(u""));
    }
}

TEST_F(datawindow_protocol, a_database_error_left_to_the_runtime_shows_its_message)
{
    probe& lines = open_desk().lines;
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    (void)lines.set_item(2, u"数量", value(0));
    lines.dberror_answer = 0;
    // The same update is run directly to learn the number and text of the error, which the box
    // must repeat. Both are read before the rollback, and the rollback comes before update() so
    // that it starts anew.
    ASSERT_NE(database.execute("UPDATE 收费记录 SET 数量 = 0 WHERE id = 2").code, sql_code::ok);
    const QString text =
        QStringLiteral("数据库错误 %1:\n%2").arg(database.error_number()).arg(database.error_text());
    database.rollback();
    expect_box("数据库错误", text);
    EXPECT_EQ(lines.update(), -1);
    expect_no_more_boxes();
    database.rollback();
}

// A window that tells its own failures keeps both runtime boxes away: the refused text stays in its
// cell, and the failed write still fails.
TEST_F(datawindow_protocol, a_quiet_window_shows_no_runtime_box_for_a_refused_text_or_a_failed_write)
{
    desk_window& desk = open_desk();
    probe& form = desk.form;
    form.set_quiet_errors(true);
    // The qualified call runs the base class's own itemerror() and not an override in probe, so
    // the test sees what the runtime itself does with a refused text.
    form.on_itemerror = [&](int row, const dwobject& dwo, const QString& data) {
        return form.datawindow::itemerror(row, dwo, data);
    };
    ASSERT_EQ(form.set_column(u"数量"), 1);
    form.set_focus();
    type("x1");
    press(Qt::Key_Tab);
    expect_no_more_boxes();
    EXPECT_EQ(form.take("itemerror"), QStringList{"itemerror 1 数量 x1"});
    EXPECT_EQ(form.get_column_name(), "数量");
    EXPECT_EQ(edited_text(), "x1");

    probe& lines = desk.lines;
    lines.set_quiet_errors(true);
    // Takes back the set answer, so that the quiet setting and not a handler's answer decides
    // whether a box appears.
    lines.dberror_answer.reset();
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    (void)lines.set_item(2, u"数量", value(0));
    lines.log.clear();
    EXPECT_EQ(lines.update(), -1);
    expect_no_more_boxes();
    EXPECT_EQ(lines.take("dberror"), QStringList{"dberror 2"});
    database.rollback();
}

} // namespace vx::test
