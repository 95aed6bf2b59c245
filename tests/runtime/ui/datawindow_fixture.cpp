/*
 * Builds the desk that the data window tests work on, along with its database and the recording of
 * its events. Most probe handlers run the datawindow handler first and then add a line to log;
 * those with an answer take it from a member the test can set. SetUp must have filled and
 * committed the database before open_desk binds the three probes to it. Tests then read events
 * back through take, and saved rows through stored, which uses a connection of its own.
 */
#include "tests/runtime/ui/datawindow_fixture.h"

#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>

namespace vx::test {

namespace {

const bool window_registered = register_window<desk_window>("desk_window");

// Both texts go into the last arg call together, so a percent sign with a digit in the typed data
// is not taken for a place to fill. An entry reads "itemchanged 1 名称 张三丰".
QString noted(const QString& event, int row, const dwobject& dwo, const QString& data)
{
    return QStringLiteral("%1 %2 %3 %4").arg(event).arg(row).arg(dwo.name, data);
}

} // namespace

// The base sees each key first and its answer is dropped. Enter with enter_as_tab set sends a Tab
// and returns 1; any other case returns 0. Keys are not logged.
long probe::keydown(vx::key pressed, unsigned flags)
{
    datawindow::keydown(pressed, flags);
    if (pressed != key::enter || !enter_as_tab)
        return 0;
    // A Tab that arrives in keydown fails the Enter check above, so this cannot go round in a
    // loop.
    send_key(key::tab);
    return 1;
}

long probe::clicked(int xpos, int ypos, int row, const dwobject& dwo)
{
    datawindow::clicked(xpos, ypos, row, dwo);
    log << QStringLiteral("clicked %1 %2 %3").arg(row).arg(dwo.name, dwo.band);
    return 0;
}

long probe::doubleclicked(int xpos, int ypos, int row, const dwobject& dwo)
{
    datawindow::doubleclicked(xpos, ypos, row, dwo);
    log << QStringLiteral("doubleclicked %1 %2").arg(row).arg(dwo.name);
    return 0;
}

void probe::buttonclicked(int row, long actionreturncode, const dwobject& dwo)
{
    datawindow::buttonclicked(row, actionreturncode, dwo);
    log << QStringLiteral("buttonclicked %1 %2").arg(row).arg(dwo.name);
}

// Logs the row being left and then the row wanted, as in "rowfocuschanging 1 2". The answer is the
// test's, not the base's.
long probe::rowfocuschanging(int currentrow, int newrow)
{
    datawindow::rowfocuschanging(currentrow, newrow);
    log << QStringLiteral("rowfocuschanging %1 %2").arg(currentrow).arg(newrow);
    return rowfocuschanging_answer;
}

void probe::rowfocuschanged(int currentrow)
{
    datawindow::rowfocuschanged(currentrow);
    log << QStringLiteral("rowfocuschanged %1").arg(currentrow);
    // Called after the entry is written, so events that the callback sets off come later in the
    // log. An empty std::function must not be called, hence the check.
    if (on_rowfocuschanged)
        on_rowfocuschanged(currentrow);
}

void probe::itemfocuschanged(int row, const dwobject& dwo)
{
    datawindow::itemfocuschanged(row, dwo);
    log << QStringLiteral("itemfocuschanged %1 %2").arg(row).arg(dwo.name);
}

long probe::itemchanged(int row, const dwobject& dwo, const QString& data)
{
    datawindow::itemchanged(row, dwo, data);
    log << noted("itemchanged", row, dwo, data);
    return on_itemchanged ? on_itemchanged(row, dwo, data) : 0;
}

long probe::itemerror(int row, const dwobject& dwo, const QString& data)
{
    datawindow::itemerror(row, dwo, data);
    log << noted("itemerror", row, dwo, data);
    // Called without a check, so on_itemerror must always hold a function; the default one answers
    // 1.
    return on_itemerror(row, dwo, data);
}

void probe::editchanged(int row, const dwobject& dwo, const QString& data)
{
    datawindow::editchanged(row, dwo, data);
    log << noted("editchanged", row, dwo, data);
}

void probe::scrollvertical(int scrollpos)
{
    datawindow::scrollvertical(scrollpos);
    log << QStringLiteral("scrollvertical %1").arg(scrollpos);
}

void probe::retrieveend(int rowcount)
{
    datawindow::retrieveend(rowcount);
    log << QStringLiteral("retrieveend %1").arg(rowcount);
}

long probe::dberror(int code, const QString& text, int row)
{
    // The base runs even when the test has its own answer; its result counts when dberror_answer
    // is empty. Only the row is logged, not the code or the text.
    const long base = datawindow::dberror(code, text, row);
    log << QStringLiteral("dberror %1").arg(row);
    return dberror_answer.value_or(base);
}

void probe::printstart(int pagesmax)
{
    datawindow::printstart(pagesmax);
    log << QStringLiteral("printstart %1").arg(pagesmax);
}

void probe::printend(int pagesprinted)
{
    datawindow::printend(pagesprinted);
    log << QStringLiteral("printend %1").arg(pagesprinted);
}

// Compares the whole first word of an entry, so asking for "clicked" does not bring in
// "doubleclicked". As unmatched entries are dropped too, events whose order matters must be asked
// for in one call.
QStringList probe::take(const QString& events)
{
    const QStringList wanted = events.split('|');
    QStringList found;
    for (const QString& entry : log) {
        if (wanted.contains(entry.section(' ', 0, 0)))
            found << entry;
    }
    log.clear();
    return found;
}

void probe_button::clicked()
{
    // Counted before the callback, which therefore already sees the new number.
    ++clicks;
    if (on_click)
        on_click();
}

desk_window::desk_window()
    : window({.type = window_type::main, .title = "数据窗口", .place = {0, 0, 3200, 2600}})
{
    const auto place = [](control& shown, rect at, int order) {
        shown.set_position(at.x, at.y);
        shown.set_size(at.width, at.height);
        shown.set_tab_order(order);
    };
    // The orders 10 for form and 20 for lines make Tab go from the form's last field to lines.
    place(form, {0, 0, 2000, 440}, 10);
    place(lines, {0, 460, 2200, 600}, 20);
    place(list, {0, 1080, 2200, 1000}, 0);
    place(other, {2300, 0, 600, 100}, 30);
    place(save, {2300, 200, 347, 108}, 40);
    other.set_text("其他");
    // The ampersand makes S the access key, which the form tests press to click this button.
    save.set_text("&S保存");
    for (probe* shown : {&form, &lines, &list})
        shown->set_border(border_style::lowered);
    (void)form.set_dataobject(u"dwt_entry");
    (void)lines.set_dataobject(u"dwt_lines");
    (void)list.set_dataobject(u"dwt_prices");
    list.set_vertical_scroll_bar(true);
}

void datawindow_test::SetUp()
{
    ASSERT_TRUE(window_registered);
    // GoogleTest builds a new fixture for each test, so the folder and its database are new each
    // time and no test sees another's rows.
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(database.connect_to_file(folder.filePath("database.db"), transaction::if_missing::create));
    // Statements run in this order, tables before their rows. Neighbouring literals join into one
    // statement and a comma ends it. The NOT NULL columns and the check that 数量 is above 0 let a
    // test have the database refuse a row.
    for (const char* sql : {
             "CREATE TABLE 操作人员 (编号 TEXT PRIMARY KEY, 收费人员 TEXT, 口令 TEXT, 权限 TEXT)",
             "CREATE TABLE 收费项目 (收费代码 TEXT PRIMARY KEY, 项目名称 TEXT, 项目单位 TEXT, 收费价格 "
             "NUMERIC)",
             "CREATE TABLE 收费记录 (id INTEGER PRIMARY KEY, 发票编号 TEXT NOT NULL, 收费代码 TEXT NOT NULL,"
             " 项目名称 TEXT, 数量 NUMERIC CHECK (数量 > 0), 价格 NUMERIC)",
             "INSERT INTO 操作人员 VALUES ('01', '张三', '111', '01'), ('02', '李四', '222', '02'),"
             " ('03', '王五', '333', '02')",
             "INSERT INTO 收费项目 VALUES ('101', '血常规', '次', 12.5), ('102', '尿常规', '次', 8),"
             " ('201', '肝功能', '项', 30), ('01', '挂号', '次', 1)",
             "INSERT INTO 收费记录 (发票编号, 收费代码, 项目名称, 数量, 价格) VALUES"
             " ('00000001', '101', '血常规', 1, 12.5), ('00000001', '201', '肝功能', 2, 30)",
         })
        ASSERT_TRUE(database.execute(sql).ok()) << sql << database.error_text().toStdString();
    // The readers in stored use another connection, which sees the rows once they are committed.
    ASSERT_TRUE(database.commit());
}

desk_window& datawindow_test::open_desk()
{
    desk = open_window<desk_window>();
    // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
    // that returns a reference.
    EXPECT_NE(desk, nullptr);
    wait_until_active(*desk);
    for (probe* shown : {&desk->form, &desk->lines, &desk->list})
        shown->set_transaction(database);
    // Gives the form its row 1. The log is cleared afterwards, so a test's first take on the form
    // holds no events from opening; the logs of lines and list are left as they are.
    desk->form.insert_row(0);
    desk->form.log.clear();
    return *desk;
}

// Each row becomes one string with its values joined by a bar, such as "01|张三" for two columns.
// Changes that database has not committed do not show up here.
QStringList datawindow_test::stored(const QString& sql)
{
    transaction reader;
    EXPECT_TRUE(reader.connect_to_file(folder.filePath("database.db")));
    QStringList rows;
    EXPECT_TRUE(reader.select_rows(sql, {}, [&](std::span<value> found) {
        QStringList values;
        for (const value& held : found)
            values << held.text();
        rows << values.join('|');
    }));
    return rows;
}

QWidget* datawindow_test::focused()
{
    return QApplication::focusWidget();
}

QString edited_text()
{
    // The cast gives null for a focused widget of another kind and also when nothing has the
    // focus, so both end in the note.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return edit ? edit->text() : QStringLiteral("(no line edit has the focus)");
}

} // namespace vx::test
