/*
 * Exports a filled store in both formats and reads the files back. The store needs no database,
 * since its rows are put in by hand, and save_as() turns each value into a cell according to its
 * kind. The two rows hold the awkward cases: leading zeros, a name that looks like a formula, a
 * missing amount and a date too early for a spreadsheet. The spreadsheet is checked cell by cell
 * through a reader, the text file byte by byte.
 */
#include "tests/support/workbook_reader.h"

#include "runtime/data/data_store.h"
#include "runtime/data/export.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::workbook_reader;

/// Two receipts as the receipts browser lists them, with a date column beside.
class store_export : public ::testing::Test {
protected:
    QTemporaryDir folder;
    data_store receipts;

    void SetUp() override
    {
        // The kind of each column decides the kind of its cell. 发票编号 is text, so the zeros of
        // 00000099 survive, while 流水编号 is a number.
        receipts.set_definition({
            .name = "dw_shoufeiqingkuang",
            .presentation = presentation::grid,
            .columns = {{"流水编号", long_type},
                        {"发票编号", char_type(8)},
                        {"发生时间", datetime_type},
                        {"姓名", char_type(10)},
                        {"作废", char_type(1)},
                        {"单据金额", decimal_type(4)},
                        {"出生日期", date_type}},
        });
        put(receipts.insert_row(),
            {1, "00000099", "2024-03-05 08:30:00", "张三", "0", "14.7000", "1980-05-01"});
        put(receipts.insert_row(), {2, "00000100", "2024-03-05 23:59:59", "=1+1", "0", {}, "1900-02-28"});
    }

    void put(int row, const std::vector<value>& values)
    {
        // Columns count from 1 and the vector from 0. The values for dates and amounts are given
        // as text and converted by the store.
        for (int column = 1; column <= static_cast<int>(values.size()); ++column)
            ASSERT_TRUE(receipts.set_item(row, column, values[column - 1])) << row << ", " << column;
    }
};

TEST_F(store_export, a_spreadsheet_holds_the_column_names_then_the_values_by_their_kind)
{
    const QString path = folder.filePath("收费情况.XLS");
    ASSERT_TRUE(save_as(receipts, path, export_format::spreadsheet).ok());

    // The amount 14.7000 is stored as a number and so loses its trailing zeros, and the missing
    // one is an empty cell rather than 0. Spreadsheet dates count a 29 February 1900 that never
    // existed, so earlier day numbers are off by one; that is why 1900-02-28 is written as text.
    const std::vector<std::vector<std::pair<int, QString>>> expected{
        {{FREEXL_CELL_SST_TEXT, "流水编号"},
         {FREEXL_CELL_SST_TEXT, "发票编号"},
         {FREEXL_CELL_SST_TEXT, "发生时间"},
         {FREEXL_CELL_SST_TEXT, "姓名"},
         {FREEXL_CELL_SST_TEXT, "作废"},
         {FREEXL_CELL_SST_TEXT, "单据金额"},
         {FREEXL_CELL_SST_TEXT, "出生日期"}},
        {{FREEXL_CELL_INT, "1"},
         {FREEXL_CELL_SST_TEXT, "00000099"},
         {FREEXL_CELL_DATETIME, "2024-03-05 08:30:00"},
         {FREEXL_CELL_SST_TEXT, "张三"},
         {FREEXL_CELL_SST_TEXT, "0"},
         {FREEXL_CELL_DOUBLE, "14.7"},
         {FREEXL_CELL_DATE, "1980-05-01"}},
        {{FREEXL_CELL_INT, "2"},
         {FREEXL_CELL_SST_TEXT, "00000100"},
         {FREEXL_CELL_DATETIME, "2024-03-05 23:59:59"},
         {FREEXL_CELL_SST_TEXT, "=1+1"},
         {FREEXL_CELL_SST_TEXT, "0"},
         {FREEXL_CELL_NULL, ""},
         {FREEXL_CELL_SST_TEXT, "1900-02-28"}}, // before the spreadsheet's dates are true
    };
    workbook_reader file(path);
    file.select(0);
    // These stop the test on a wrong size, before the loop asks the reader for cells that are not
    // there.
    ASSERT_EQ(file.rows(), expected.size());
    ASSERT_EQ(file.columns(), expected[0].size());
    for (unsigned row = 0; row < expected.size(); ++row)
        for (unsigned short column = 0; column < expected[row].size(); ++column) {
            const auto found = file.cell(row, column);
            const auto& [type, shown] = expected[row][column];
            EXPECT_EQ(found.type, type) << row << ", " << column;
            // Numbers are compared as text of up to six digits, which is enough for 1, 2 and 14.7.
            EXPECT_EQ(found.is_number() ? QString::number(found.number) : found.text, shown)
                << row << ", " << column;
        }
}

TEST_F(store_export, a_text_file_holds_the_same_lines)
{
    const QString path = folder.filePath("收费情况.TXT");
    ASSERT_TRUE(save_as(receipts, path, export_format::text).ok());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared, so the leading byte-order mark and the line end after the last
    // row count too. The missing amount leaves nothing between its two tabs, and the amount
    // 14.7000 is shown as 14.7 here as well.
    EXPECT_EQ(file.readAll(),
              "\xEF\xBB\xBF" +
                  QStringLiteral("流水编号\t发票编号\t发生时间\t姓名\t作废\t单据金额\t出生日期\r\n"
                                 "1\t00000099\t2024-03-05 08:30:00\t张三\t0\t14.7\t1980-05-01\r\n"
                                 "2\t00000100\t2024-03-05 23:59:59\t=1+1\t0\t\t1900-02-28\r\n")
                      .toUtf8());
}

} // namespace
} // namespace vx
