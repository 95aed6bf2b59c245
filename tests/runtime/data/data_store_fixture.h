/*
 * Gives each test a fresh temporary database holding a department table and a charge table, filled
 * and committed through one connection and opened through a second. The store under test selects
 * lines by receipt number and works on the first connection, while stored() reads through the
 * second and so sees only committed work. A test therefore has to commit before stored() can show
 * what it wrote. Errors that the store reports are collected in a list that tests count and
 * inspect.
 */
#pragma once

#include "runtime/data/data_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vx {

/// A receipt's lines in a real database file: the desk's store on one connection and a second
/// connection that looks at the file as another program would.
class data_store_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create));
        // Tables come before the rows that fill them. The insert leaves out 备注 so that its default
        // 无 applies, and the unique pair of receipt number and code is what a duplicated line runs
        // into.
        for (const char* sql : {
                 "CREATE TABLE 科室信息 (科室代码 TEXT PRIMARY KEY, 科室名称 TEXT)",
                 "CREATE TABLE 收费记录 (id INTEGER PRIMARY KEY AUTOINCREMENT, 发票编号 TEXT NOT NULL,"
                 " 收费代码 TEXT, 数量 NUMERIC, 价格 NUMERIC, 备注 TEXT DEFAULT '无', UNIQUE (发票编号, "
                 "收费代码))",
                 "INSERT INTO 科室信息 VALUES ('01', '内科'), ('02', '外科')",
                 "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES"
                 " ('00000001', 'XCG', 1, 12.5), ('00000001', 'NCG', 2, 8), ('00000002', 'GGN', 1, 30)",
             })
            ASSERT_TRUE(desk.execute(sql).ok()) << sql << desk.error_text().toStdString();
        ASSERT_TRUE(desk.commit());
        // Opened after the commit, when the file and its tables already exist.
        ASSERT_TRUE(other.connect_to_file(path));
        lines.set_definition(line_list());
        lines.set_transaction(desk);
        lines.on_database_error = [this](int code, const QString& text, int /*row*/) {
            errors.push_back({code, text});
            return true;
        };
    }

    static data_object line_list()
    {
        // Tests also address columns by position, counted from 1 in this order: 数量 is 4, 价格 is 5
        // and 备注 is 6. Only id is a key, so it alone tells an update which row to write.
        return {
            .name = "dw_lines",
            .presentation = presentation::grid,
            .select = "SELECT id, 发票编号, 收费代码, 数量, 价格, 备注 FROM 收费记录 WHERE 发票编号 = ?1 "
                      "ORDER BY id",
            .arguments = {{"bh", value_kind::text}},
            .columns = {{.name = "id", .type = long_type, .database_name = "收费记录.id", .key = true},
                        {"发票编号", char_type(10), "收费记录.发票编号"},
                        {"收费代码", char_type(10), "收费记录.收费代码"},
                        {"数量", decimal_type(2), "收费记录.数量"},
                        {"价格", decimal_type(2), "收费记录.价格"},
                        {"备注", char_type(20), "收费记录.备注"}},
            .update_table = "收费记录",
            .objects = {{.kind = object_kind::compute, .name = "合计", .text = "数量 * 价格"}},
        };
    }

    /// The lines of a receipt as the other connection reads them: code, quantity, price and note.
    std::vector<std::vector<QString>> stored(const QString& number)
    {
        std::vector<std::vector<QString>> found;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a result.
        EXPECT_TRUE(other.select_rows(
            "SELECT 收费代码, 数量, 价格, 备注 FROM 收费记录 WHERE 发票编号 = ? ORDER BY id", {number},
            [&](std::span<value> row) {
                found.push_back({row[0].text(), row[1].text(), row[2].text(), row[3].text()});
            }));
        return found;
    }

    struct database_error {
        int code;
        QString text;
    };

    // The folder is declared first because path is built from it, and because members are
    // destroyed in reverse: the store goes first, then both connections, and the folder is removed
    // last.
    QTemporaryDir folder;
    QString path = folder.filePath("database.db");
    transaction desk;
    transaction other;
    data_store lines;
    std::vector<database_error> errors;
};

} // namespace vx
