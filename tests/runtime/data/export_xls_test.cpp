/*
 * Saves sheets in the spreadsheet format and reads them back with a separate reader, checking the
 * kind of each cell as well as its value. The sheets come from small classes that answer for row
 * count, column count and single cells, so no store is involved. The cases sit at the edges of the
 * format: texts longer than one record, numbers at the limits of its compact form, the last second
 * of a day, and more rows than one sheet can hold.
 */
#include "tests/support/workbook_reader.h"

#include "runtime/data/export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace vx {
namespace {

using test::workbook_reader;

xls_cell text(const QString& words)
{
    return {xls_cell::kind::text, words};
}

xls_cell number(double amount)
{
    // The text keeps only six digits, so the full amount goes along beside it. The number tests
    // expect that amount back, not the rounded text.
    return {xls_cell::kind::number, QString::number(amount), amount};
}

/// Cells given one by one.
struct table : xls_sheet {
    std::vector<std::vector<xls_cell>> cells;

    table(std::vector<std::vector<xls_cell>> given) : cells(std::move(given)) {}
    int row_count() const override { return static_cast<int>(cells.size()); }
    // An empty table has no first row to measure.
    int column_count() const override { return cells.empty() ? 0 : static_cast<int>(cells[0].size()); }
    xls_cell cell(int row, int column) const override { return cells[row][column]; }
};

/// A heading row "流水编号", "姓名", then `rows` receipts numbered from 1, each with its own name.
struct receipts : xls_sheet {
    int rows;

    explicit receipts(int count) : rows(count) {}
    int row_count() const override { return rows + 1; }
    int column_count() const override { return 2; }
    xls_cell cell(int row, int column) const override
    {
        if (row == 0)
            return text(column == 0 ? "流水编号" : "姓名");
        // Cells are made when asked for, so a sheet of 70000 receipts takes no memory for its
        // rows.
        return column == 0 ? number(row) : text(QStringLiteral("张三%1").arg(row));
    }
};

class xls_export : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("收费情况.xls");

    void save(const xls_sheet& cells)
    {
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        const save_result saved = save_as(cells, 1, path, export_format::spreadsheet);
        ASSERT_TRUE(saved.ok()) << saved.reason.toStdString();
    }
};

TEST_F(xls_export, texts_stay_texts_whatever_they_begin_with)
{
    // 2 characters times 2500 is 5000, or 10000 bytes at two bytes each. That is more than the
    // 8224 bytes one record can hold, yet within the 32767 characters of a cell.
    const QString long_text = QStringLiteral("体检").repeated(2500); // goes on in a second record
    const std::vector<QString> texts{"张三",  "=1+1",     "=SUM(A1:A2)", "+1",
                                     "@收费", "00000099", "𠀀号",        long_text};
    std::vector<xls_cell> row;
    for (const QString& each : texts)
        row.push_back(text(each));
    // The same row twice, so that each text occurs in two cells: 16 cells in all, but only 8
    // stored strings.
    save(table({row, row}));

    workbook_reader file(path);
    ASSERT_EQ(file.sheet_count(), 1u);
    file.select(0);
    EXPECT_EQ(file.rows(), 2u);
    EXPECT_EQ(file.columns(), texts.size());
    for (unsigned short column = 0; column < texts.size(); ++column)
        for (unsigned row = 0; row < 2; ++row) {
            const auto found = file.cell(row, column);
            EXPECT_TRUE(found.is_text()) << column;
            EXPECT_EQ(found.text, texts[column]) << column;
        }
    EXPECT_EQ(file.info(FREEXL_BIFF_STRING_COUNT), texts.size()) << "each text is kept once";
}

TEST_F(xls_export, numbers_stay_numbers_to_the_last_digit)
{
    // 536870911 is 2^29 - 1 and -536870912 is -2^29, the ends of the whole numbers that fit the
    // format's compact 30-bit form; 536870912 is just outside. That form can also hold a number as
    // hundredths, such as 12.34 as 1234, and 5368709.1 comes close to the limit that way.
    const std::vector<double> numbers{
        0,         1,    -1,      536870911,      536870912,    -536870912,    12.34,
        0.1,       14.7, -0.05,   5368709.1,      1234567.8912, 99999999.9999, 0.00003,
        1e15 + 1., 2.5,  -1234.5, 123456789012.34};
    std::vector<xls_cell> row;
    for (const double each : numbers)
        row.push_back(number(each));
    save(table({row}));

    workbook_reader file(path);
    file.select(0);
    for (unsigned short column = 0; column < numbers.size(); ++column) {
        const auto found = file.cell(0, column);
        EXPECT_TRUE(found.is_number()) << numbers[column];
        // Compared exactly, without a tolerance, because a double must come back with all its
        // bits.
        EXPECT_EQ(found.number, numbers[column]);
    }
}

TEST_F(xls_export, dates_and_times_are_dates_and_times)
{
    // 2024-03-05 is day 45356 from 1899-12-30.
    save(table({{{xls_cell::kind::date, "", 45356},
                 {xls_cell::kind::datetime, "", 45356 + 86399 / 86400.},
                 {xls_cell::kind::datetime, "", 45356 + 30600 / 86400.},
                 {xls_cell::kind::time, "", 30600 / 86400.}}}));

    workbook_reader file(path);
    file.select(0);
    // 30600 seconds are 8.5 hours, hence 08:30:00. 86399 is the last second of the day, and the
    // fraction must not be rounded up into the next day.
    const std::vector<std::pair<int, QString>> expected{{FREEXL_CELL_DATE, "2024-03-05"},
                                                        {FREEXL_CELL_DATETIME, "2024-03-05 23:59:59"},
                                                        {FREEXL_CELL_DATETIME, "2024-03-05 08:30:00"},
                                                        {FREEXL_CELL_TIME, "08:30:00"}};
    for (unsigned short column = 0; column < expected.size(); ++column) {
        const auto found = file.cell(0, column);
        EXPECT_EQ(found.type, expected[column].first) << column;
        EXPECT_EQ(found.text, expected[column].second) << column;
    }
}

TEST_F(xls_export, rows_beyond_a_sheet_go_on_in_a_further_sheet_under_the_same_headings)
{
    save(receipts(70000));

    workbook_reader file(path);
    ASSERT_EQ(file.sheet_count(), 2u);
    EXPECT_EQ(file.sheet_name(0), "Sheet1");
    EXPECT_EQ(file.sheet_name(1), "Sheet2");
    double next = 1;
    for (unsigned short sheet = 0; sheet < 2; ++sheet) {
        file.select(sheet);
        // A sheet has 65536 rows. With the heading, the first one takes 65535 receipts; the other
        // 4465 go on the second under a heading of their own, which makes 4466 rows.
        ASSERT_EQ(file.rows(), sheet == 0 ? 65536u : 70000u - 65535u + 1u);
        EXPECT_EQ(file.cell(0, 0).text, "流水编号");
        EXPECT_EQ(file.cell(0, 1).text, "姓名");
        // The count runs on from one sheet to the next while the row starts again below the
        // heading, so a receipt lost or repeated at the break would show at once.
        for (unsigned row = 1; row < file.rows(); ++row, ++next) {
            ASSERT_EQ(file.cell(row, 0).number, next);
            ASSERT_EQ(file.cell(row, 1).text, QStringLiteral("张三%1").arg(next));
        }
    }
    // One past the last receipt, which proves that all 70000 were seen.
    EXPECT_EQ(next, 70001);
}

TEST_F(xls_export, a_heading_alone_is_a_sheet_of_one_row)
{
    // No receipts still means one row, since the heading is counted by row_count().
    save(receipts(0));

    workbook_reader file(path);
    ASSERT_EQ(file.sheet_count(), 1u);
    file.select(0);
    EXPECT_EQ(file.rows(), 1u);
    EXPECT_EQ(file.cell(0, 1).text, "姓名");
}

} // namespace
} // namespace vx
