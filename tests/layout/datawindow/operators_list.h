/*
 * Supplies the list, window and database that the data window tests share. The data object is
 * registered by name at start-up; operators_list picks it up in its C++ constructor and hands over
 * its constraints in the constructor event. The fixture connects the global vx::sqlca to a new
 * database file, which the list then retrieves from, so a window that retrieves needs SetUp to
 * have run first. Rows are numbered from 1 throughout.
 */
#pragma once

#include "layout/datawindow/qor_datawindow.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/window_registry.h"

#include "../panel/host_window.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

// A list of operators as the desk shows them: labels over columns, laid out by constraint strings
// in two panels of the header's letter, striped, with the current row highlighted.

inline vx::object_definition label(const QString& name, int width)
{
    // The suffix "_t" ties a label to its column: "编号" gives the header object "编号_t", the name
    // that constraint strings and describe calls use.
    return {.kind = vx::object_kind::text,
            .name = name + "_t",
            .band = vx::band::header,
            .width = width,
            .height = 18,
            .text = name,
            .align = vx::alignment::centre};
}

inline vx::object_definition field(const QString& name, int width)
{
    return {.kind = vx::object_kind::column, .name = name, .width = width, .height = 18, .text = name};
}

inline vx::data_object operators_definition()
{
    // The select list and the columns stand in the same order. Objects are 18 high in bands of 24,
    // which leaves 3 above and below; even rows get the coloured background.
    return {.name = "d_operators_list",
            .presentation = vx::presentation::grid,
            .measure = vx::measure::pixels,
            .select = "SELECT 编号, 姓名, 备注 FROM 人员 ORDER BY id",
            .columns = {{"编号", vx::char_type(4)}, {"姓名", vx::char_type(10)}, {"备注", vx::char_type(20)}},
            .header_height = 24,
            .detail_height = 24,
            .objects = {label("编号", 60), label("姓名", 80), label("备注", 100), field("编号", 60),
                        field("姓名", 80), field("备注", 100)},
            .detail_background_expression = "if(mod(getrow(),2)=0, rgb(250,200,120), rgb(255,255,255))"};
}

// Being inline, this is one object for the whole program, however many test files include the
// header.
inline const vx::data_object_registrar operators_registration{"d_operators_list", operators_definition};

/// The last column stretches; the others keep their size, centred in their cells.
class operators_list : public qor_datawindow {
public:
    operators_list(vx::control_host& host, QString name) : qor_datawindow(host, std::move(name))
    {
        static_cast<void>(set_dataobject(u"d_operators_list"));
        set_transaction(vx::sqlca);
        set_highlight_current_row(true);
    }

    void constructor() override
    {
        // For each panel the constraints come before the switch: a panel that is on refuses new
        // ones, and one without any faults when switched on. The blanks and the tab before numbers
        // are accepted. Only the third column has weight 1 and fill 1, so it alone stretches.
        qor_datawindow::constructor();
        setconstraint(1, "H",
                      {"编号_t,1,1,1,1,2,2,0,0,0,0,0,0,", "姓名_t,   1,2,1,1,2,2,0,0,0,0,0,0,",
                       "备注_t,\t1,3,1,1,2,2,0,0,1,0,0,1,"});
        setuselayout(1, true);
        setconstraint(2, "H",
                      {"编号,1,1,1,1,2,2,0,0,0,0,0,0,", "姓名,1,2,1,1,2,2,0,0,0,0,0,0,",
                       "备注,    1,3,1,1,2,2,0,0,1,0,0,1,"});
        setuselayout(2, true);
    }
};

/// The rows of a list that are highlighted, from the top.
inline std::vector<int> highlighted_rows(const vx::datawindow& list)
{
    // Stays empty for a list without rows, as well as for one with nothing highlighted.
    std::vector<int> rows;
    for (int row = 1; row <= list.row_count(); ++row)
        if (list.is_selected(row))
            rows.push_back(row);
    return rows;
}

class list_window : public host_window {
public:
    // The base class is complete by the time this member is built, so *this can serve as its host.
    // Tests find the widget by the name "dw_1".
    operators_list list{*this, "dw_1"};
};

/// The desk's books in a file of their own, with a table of operators.
class operators_books : public testing::Test {
protected:
    // Derived fixtures call this before they store rows or open a window.
    void SetUp() override
    {
        ASSERT_TRUE(
            vx::sqlca.connect_to_file(folder.filePath("database.db"), vx::transaction::if_missing::create));
        ASSERT_TRUE(
            vx::sqlca.execute("CREATE TABLE 人员 (id INTEGER PRIMARY KEY, 编号 TEXT, 姓名 TEXT, 备注 TEXT)")
                .ok());
        ASSERT_TRUE(vx::sqlca.commit());
    }
    // Runs before the folder member is destroyed, so the database file is closed when its
    // directory is removed.
    void TearDown() override { vx::sqlca.disconnect(); }

    // Adds to what is already there; a second call appends. The id is left to the database, and
    // the list's select orders by it.
    void store(const std::vector<std::pair<QString, QString>>& people)
    {
        for (const auto& [code, name] : people)
            ASSERT_TRUE(
                vx::sqlca.execute("INSERT INTO 人员 (编号, 姓名, 备注) VALUES (?, ?, '')", {code, name})
                    .ok());
        ASSERT_TRUE(vx::sqlca.commit());
    }

    QTemporaryDir folder;
};
