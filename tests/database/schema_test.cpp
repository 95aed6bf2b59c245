/*
 * Tests the rules that the database itself enforces, by sending raw SQL past the application. Each
 * test starts from a newly created file, and most add the small set of rows in receipt before they
 * probe. Statements go through taken, which commits all of a group or nothing, so a refused one
 * leaves the books as they were for the next. The later tests read the stored rows back and look
 * at how the engine plans a query.
 */
#include "database/create_database.h"
#include "database/pinyin_code.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vx;

namespace {

class schema_test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books::create_database(path, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
        ASSERT_TRUE(desk.connect_to_file(path));
    }

    /// Runs the statements in one transaction; true where all of them were taken.
    bool taken(std::span<const char* const> statements)
    {
        // The first refusal undoes the statements before it too, so a group never stays half
        // stored.
        for (const char* statement : statements)
            if (!desk.execute(QString::fromUtf8(statement)).ok()) {
                desk.rollback();
                return false;
            }
        // The commit's own result counts as well: a group refused only at this point is not taken
        // either.
        return desk.commit();
    }
    // Views the one pointer as a group of one; the parameter outlives the call, so the span stays
    // valid.
    bool taken(const char* statement) { return taken(std::span(&statement, 1)); }

    // The order of these members matters. The path is built from the folder, and the connection,
    // declared last, is destroyed first, so the file is closed before the folder is deleted.
    QTemporaryDir folder;
    QString path = folder.filePath("database.db");
    transaction desk;
};

// The engine's primary code for a refusal by a constraint or trigger.
constexpr int constraint_failed = 19;

// One charge item, one department and one receipt with a line to work against.
constexpr const char* receipt[] = {
    "INSERT INTO 收费项目 VALUES ('XCG', '血常规', '次', 12.5)",
    "INSERT INTO 科室信息 VALUES ('02', '内科')",
    "INSERT INTO 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废, 科室) "
    "VALUES ('00000001', '2010-05-03 09:00:00', '张三', '管理员', '0', '02')",
    "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000001', 'XCG', 1, 12.5)",
    "INSERT INTO 结帐记录 (结帐时间, 标志) VALUES ('2010-05-03 18:00:00', '20100503')",
};

TEST_F(schema_test, the_first_start_holds_the_default_department_and_one_administrator)
{
    EXPECT_EQ(desk.select_row("SELECT 科室代码 FROM 科室信息")[0], value("01"));
    const row_result administrator = desk.select_row("SELECT 编号, 权限, 口令 FROM 操作人员");
    ASSERT_TRUE(administrator.found());
    EXPECT_EQ(administrator[0], value("01"));
    EXPECT_EQ(administrator[1], value("01"));
    // The hash given at creation is stored as it came, character for character.
    EXPECT_EQ(administrator[2], value("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
    EXPECT_EQ(desk.select_row("SELECT count(*) FROM 信息")[0], value(0));
}

TEST_F(schema_test, is_made_only_where_there_is_no_file)
{
    // Disconnected first, so that the refusal comes from the file being there and not from a
    // connection holding it.
    desk.disconnect();
    EXPECT_FALSE(books::create_database(path, "other"));
    ASSERT_TRUE(desk.connect_to_file(path));
    // The refused call must not have touched the existing operators either.
    EXPECT_EQ(desk.select_row("SELECT count(*) FROM 操作人员 WHERE 口令 = 'other'")[0], value(0));
    // Comparing the whole listing also shows that the refused attempt left no second file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"database.db"});
    // A missing parent folder is a failure; it is not created on the way.
    EXPECT_FALSE(books::create_database(folder.filePath("missing/database.db"), "hash"));
}

TEST_F(schema_test, refuses_what_would_break_the_books)
{
    // The refusals lean on these rows: number 00000001, time 09:00:00, settlement flag 20100503,
    // and the item XCG and department 02 that the receipt names.
    ASSERT_TRUE(taken(receipt));
    // Where two columns must each be unique, the other one gets a fresh value, so that one rule
    // alone can refuse. Number 00000001 comes with 09:00:01, and time 09:00:00 comes with number
    // 00000002. A new statement should likewise be sound in everything but the rule it tests.
    const char* refused[] = {
        // headers
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000001', '2010-05-03 09:00:01', '0')",
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000002', '2010-05-03 09:00:00', '0')",
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('', '2010-05-03 09:00:02', '0')",
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000003', '2010-05-03', '0')",
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000003', '2010-5-3 9:00:02', '0')",
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000003', '2010-05-03 09:00:02', '2')",
        "INSERT INTO 发票记录 (发票编号, 作废) VALUES ('00000003', '0')",
        // lines
        "INSERT INTO 收费记录 (收费代码, 数量, 价格) VALUES ('XCG', 1, 12.5)",
        "INSERT INTO 收费记录 (发票编号, 数量, 价格) VALUES ('00000001', 1, 12.5)",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 价格) VALUES ('00000001', 'XCG', 12.5)",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 数量) VALUES ('00000001', 'XCG', 1)",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000001', 'XCG', 1, 'twelve')",
        // settlements
        "INSERT INTO 结帐记录 (结帐时间, 标志) VALUES ('2010-05-03 18:00:01', '20100503')",
        "INSERT INTO 结帐记录 (结帐时间, 标志) VALUES ('2010-05-03 18:00:00', '20100504')",
        "INSERT INTO 结帐记录 (结帐时间, 标志) VALUES ('2010-05-04 18:00:00', NULL)",
        // operators
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES ('02', '李四', '03')",
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES ('02', '李四', NULL)",
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES ('', '李四', '02')",
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES (' ', '李四', '02')",
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES (NULL, '李四', '02')",
        "UPDATE 操作人员 SET 权限 = '1' WHERE 编号 = '01'",
        // master data
        "INSERT INTO 科室信息 VALUES ('', '外科')",
        "INSERT INTO 收费项目 (收费代码, 项目名称) VALUES ('NCG', '尿常规')",
        "INSERT INTO 收费项目 VALUES ('', '尿常规', '次', 5)",
        "INSERT INTO 信息 VALUES ('', '体检中心')",
        // batches
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('2010-05-01 08:00:00', '')",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('2010-05-01 08:00:00', '12345678901')",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('2010-05-01 08:00:00', '0000A001')",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('2010-05-01 08:00:00', ' 1')",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('2010-05-01 08:00:00', NULL)",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号) VALUES ('', '00000001')",
        // what a receipt names
        "DELETE FROM 收费项目 WHERE 收费代码 = 'XCG'",
        "UPDATE 收费项目 SET 收费代码 = 'XCG2' WHERE 收费代码 = 'XCG'",
        "DELETE FROM 科室信息 WHERE 科室代码 = '02'",
        "UPDATE 科室信息 SET 科室代码 = '03' WHERE 科室代码 = '02'",
    };
    for (const char* statement : refused) {
        EXPECT_FALSE(taken(statement)) << statement;
        // The low byte of an extended code is its primary code: a broken unique constraint gives
        // 2067, which is 8 × 256 + 19, and the mask leaves 19. This keeps a misspelt statement
        // from passing as a refusal. The number is read after taken has rolled back, so a rollback
        // must leave it standing.
        EXPECT_EQ(desk.error_number() & 0xff, constraint_failed) << statement;
    }
    // Kept out of the list because the constraint code is not asked for here: this listing is
    // derived from the receipt and line tables, not stored itself.
    EXPECT_FALSE(taken("INSERT INTO 收费详细记录 (收费代码) VALUES ('XCG')"));

    // These are committed one after another, and some need an earlier one: NCG is added, renamed
    // to NCG2 and then deleted, and settlement 201005 is added before it is removed. They also
    // mark the limits of the refusals above: ten digits are taken where eleven were not, and XCG
    // may change its name and price, though not its code, while a receipt line uses it.
    const char* allowed[] = {
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('1234567890', '2010-05-03 09:00:01', 1)",
        "UPDATE 发票记录 SET 作废 = '1' WHERE 发票编号 = '00000001'",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000001', 'XCG', -1, 12.5)",
        "INSERT INTO 收费项目 VALUES ('NCG', '尿常规', NULL, 0)",
        "UPDATE 收费项目 SET 收费价格 = 13.25, 项目名称 = '血常规五分类' WHERE 收费代码 = 'XCG'",
        "UPDATE 收费项目 SET 收费代码 = 'NCG2' WHERE 收费代码 = 'NCG'",
        "DELETE FROM 收费项目 WHERE 收费代码 = 'NCG2'",
        "INSERT INTO 科室信息 VALUES ('03', '外科')",
        "DELETE FROM 科室信息 WHERE 科室代码 = '03'",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号, 状态) VALUES ('2010-05-01 08:00:00', '0000000001', "
        "'新票')",
        "INSERT INTO 发票使用情况 (领票时间, 起始编号, 状态) VALUES ('2010-05-01 08:00:01', '1', '新票')",
        "INSERT INTO 结帐记录 (结帐时间, 标志, 结帐金额) VALUES ('2010-05-31 18:00:00', '201005', NULL)",
        "INSERT INTO 操作人员 (编号, 收费人员, 权限) VALUES ('02', '李四', '02')",
        "DELETE FROM 结帐记录 WHERE 标志 = '201005'",
    };
    for (const char* statement : allowed)
        EXPECT_TRUE(taken(statement)) << statement << ": " << desk.error_text().toStdString();
}

TEST_F(schema_test, keeps_the_void_flag_one_digit_that_texts_and_numbers_find_alike)
{
    ASSERT_TRUE(taken(receipt));
    // The flag is given as the number 1 here, while receipt gave '0' as text.
    ASSERT_TRUE(taken(
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000002', '2010-05-03 09:01:00', 1)"));
    // The column has text affinity, so the number 1 is stored as '1'. In the comparisons below the
    // engine turns a bare 0 or 1 into text in the same way, which is why both spellings find the
    // same receipt.
    EXPECT_EQ(desk.select_row("SELECT typeof(作废) FROM 发票记录 WHERE 发票编号 = '00000002'")[0],
              value("text"));
    for (const char* flag : {"作废 = 0", "作废 = '0'"})
        EXPECT_EQ(desk.select_row(QString("SELECT 发票编号 FROM 发票记录 WHERE %1").arg(flag))[0],
                  value("00000001"));
    for (const char* flag : {"作废 = 1", "作废 = '1'"})
        EXPECT_EQ(desk.select_row(QString("SELECT 发票编号 FROM 发票记录 WHERE %1").arg(flag))[0],
                  value("00000002"));
}

TEST_F(schema_test, lists_each_receipt_line_with_its_receipts_time_and_void_flag)
{
    ASSERT_TRUE(taken(receipt));
    const char* more[] = {
        "INSERT INTO 发票记录 (发票编号, 发生时间, 作废) VALUES ('00000002', '2010-05-03 10:00:00', '1')",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000002', 'XCG', 2, 12.5)",
        "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000009', 'XCG', 4, 12.5)",
    };
    // Three lines are now stored beside the first receipt's rows, but only two can be listed:
    // number 00000009 has no header to give it a time or flag. The voided receipt is listed with
    // flag 1, so a reader that wants valid receipts must filter for itself.
    ASSERT_TRUE(taken(more));
    QStringList rows;
    ASSERT_TRUE(
        desk.select_rows("SELECT 收费代码, 数量, 价格, 发生时间, 作废 FROM 收费详细记录 ORDER BY 发生时间",
                         {}, [&](std::span<value> row) {
                             QStringList cells;
                             for (const auto& cell : row)
                                 cells << cell.text();
                             rows << cells.join('|');
                         }));
    EXPECT_EQ(rows, (QStringList{"XCG|1|12.5|2010-05-03 09:00:00|0", "XCG|2|12.5|2010-05-03 10:00:00|1"}));
}

TEST_F(schema_test, the_statistics_of_a_period_are_read_through_the_indexes)
{
    // The plan is only explained, so the tables may be empty; the test is about the path chosen,
    // not the result.
    QStringList plan;
    ASSERT_TRUE(
        desk.select_rows("EXPLAIN QUERY PLAN SELECT 收费代码, 价格, sum(数量) FROM 收费详细记录 "
                         "WHERE 发生时间 >= ? AND 发生时间 <= ? AND 作废 = '0' GROUP BY 收费代码, 价格",
                         {"2010-05-01 00:00:00", "2010-05-31 23:59:59"},
                         [&](std::span<value> row) { plan << row[3].text(); }));
    // Column 3 of each plan row holds the readable step, and the steps are searched as one text so
    // that their order does not matter.
    const QString steps = plan.join('\n');
    EXPECT_TRUE(steps.contains("发票记录_发生时间")) << steps.toStdString();
    // Covering means that the lines are answered from the index alone, so it has to hold the code,
    // price and quantity beside the receipt number. A query that reads a further column of the
    // lines would lose this.
    EXPECT_TRUE(steps.contains("COVERING INDEX 收费记录_发票编号")) << steps.toStdString();
}

} // namespace
