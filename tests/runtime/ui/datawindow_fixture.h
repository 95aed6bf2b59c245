#pragma once

// A desk of data windows over a real database file: a one-row entry form, the item lines of a receipt
// and the price list they are filled from, an operator's sign-in form with its drop-down, and a list of
// any length. Each data window records its events and answers them as the test says.

#include "runtime/sql/transaction.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/window.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace vx::test {

/// A data window that notes its events as "event row object data" and answers as it is told.
class probe : public datawindow {
public:
    using datawindow::datawindow;
    using answer = std::function<long(int row, const dwobject& dwo, const QString& data)>;

    QStringList log;
    answer on_itemchanged;
    /// By default an item error is refused without the runtime's box, as the desk's data windows do.
    answer on_itemerror = [](int, const dwobject&, const QString&) { return 1L; };
    std::function<void(int row)> on_rowfocuschanged;
    /// Nothing leaves the answer to the runtime's own dberror.
    std::optional<long> dberror_answer = 1;
    /// What `rowfocuschanging` answers: not 0 keeps the row.
    long rowfocuschanging_answer = 0;
    /// Enter moves on as Tab does, as most of the desk's data windows make it.
    bool enter_as_tab = false;

    long keydown(vx::key pressed, unsigned flags) override;
    long clicked(int xpos, int ypos, int row, const dwobject& dwo) override;
    long doubleclicked(int xpos, int ypos, int row, const dwobject& dwo) override;
    void buttonclicked(int row, long actionreturncode, const dwobject& dwo) override;
    long rowfocuschanging(int currentrow, int newrow) override;
    void rowfocuschanged(int currentrow) override;
    void itemfocuschanged(int row, const dwobject& dwo) override;
    long itemchanged(int row, const dwobject& dwo, const QString& data) override;
    long itemerror(int row, const dwobject& dwo, const QString& data) override;
    void editchanged(int row, const dwobject& dwo, const QString& data) override;
    void scrollvertical(int scrollpos) override;
    void retrieveend(int rowcount) override;
    long dberror(int code, const QString& text, int row) override;
    void printstart(int pagesmax) override;
    void printend(int pagesprinted) override;

    /// The entries of the log for these events ("itemchanged|itemerror"), and forgets the whole log.
    QStringList take(const QString& events);
};

/// A button that notes its clicks and then runs what the test gives it.
class probe_button : public command_button {
public:
    using command_button::command_button;
    int clicks = 0;
    std::function<void()> on_click;
    void clicked() override;
};

/// The window: the entry form at the top, the lines below it, the list at the bottom, and two buttons
/// after them in the tab order ("其他" and "&S保存").
class desk_window : public window {
public:
    desk_window();

    probe form{*this, "form"};
    probe lines{*this, "lines"};
    probe list{*this, "list"};
    probe_button other{*this, "other"};
    probe_button save{*this, "save"};
};

/// The text of the line edit that has the focus, the cell editor's while a cell is edited; a note
/// that says so where no line edit has it.
QString edited_text();

class datawindow_test : public testing::Test {
protected:
    void SetUp() override;

    /// Opens the window and binds its data windows to the database; the form gets one empty row.
    desk_window& open_desk();
    /// What another connection reads from the file.
    QStringList stored(const QString& sql);
    /// The cell editor's widget, which has the focus while a cell is edited.
    QWidget* focused();

    QTemporaryDir folder;
    transaction database;
    desk_window* desk = nullptr;
};

} // namespace vx::test
