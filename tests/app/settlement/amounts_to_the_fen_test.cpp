/*
 * Follows three equal receipts, each worth half a fen more than a whole number of fen, through
 * every place that shows or adds their amounts. The constructor charges them, and the test reads
 * the results back from the printed PDF, the list, the saved workbook, the settlement, the grid
 * and the report. The settlement must come before the grid and the report, which take their period
 * from its stored row.
 */
#include "app/charging/receipt_print.h"
#include "app/common/desk.h"
#include "app/settlement/settlement_report.h"
#include "runtime/core/clock.h"
#include "runtime/data/export.h"
#include "tests/app/support/settlement_books.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/workbook_reader.h"

#include <QFile>

namespace desk {
namespace {

using namespace std::chrono_literals;

// A morning of three receipts, each of one line of 2.5 tablets at 0.01: 0.025 yuan, which the receipt
// prints as 0.03. Whatever adds receipts up adds those 0.03s: never 0.025 each, nor 0.075 for three.
class amounts_to_the_fen : public settlement_books {
protected:
    amounts_to_the_fen()
    {
        exec("insert into 收费项目 values ('YP', '维生素片', '片', 0.01)");
        for (int receipt = 0; receipt < 3; ++receipt) {
            // Ten minutes between receipts give each its own time, so that a period can be cut
            // between the second and the third.
            clock.advance(10min);
            headers.push_back(charge({line("YP", "2.5", "0.01")}));
        }
        clock.advance(1h);
    }

    QString printout(const QString& name) const { return folder.filePath("printouts/" + name); }

    std::vector<receipt_header> headers;
};

TEST_F(amounts_to_the_fen, every_list_report_and_settlement_adds_up_what_the_receipts_print)
{
    for (const receipt_header& charged : headers) {
        const receipt_printout printed = print_receipt(sqlca, charged.number, {.folder = printout("")});
        ASSERT_FALSE(printed.failure);
        const QString text = test::pdf_text(printed.printed_to, 1);
        EXPECT_TRUE(text.contains("叁分")) << text.toStdString();
        // Catches both 0.02, rounded down, and 0.025, not rounded at all.
        EXPECT_FALSE(text.contains(".02")) << text.toStdString();
        // The stub, the receipt and its three counterfoils, and the line on the stub and on the receipt.
        EXPECT_EQ(text.count("0.03"), 7) << text.toStdString();
    }

    data_store charged(u"dw_shoufeiqingkuang");
    charged.set_transaction(sqlca);
    // Both ends of the period count: it runs from the first receipt to the second and leaves out
    // the third.
    ASSERT_EQ(charged.retrieve({headers[0].time, headers[1].time}), 2);
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(charged.item(row, u"单据金额"), value(*decimal::parse(u"0.03"))) << row;
    // Row 0 asks for the total rather than a field of one row. Two receipts give 0.06, where
    // unrounded amounts would give 0.05.
    EXPECT_EQ(charged.display_text(0, *charged.definition().find_object(u"汇总合计")), "0.06");
    ASSERT_TRUE(save_as(charged, printout("收费票据.XLS"), export_format::spreadsheet).ok());
    test::workbook_reader saved(printout("收费票据.XLS"));
    saved.select(0);
    // The sheet counts rows from 0 and has the headings there, so the first receipt is in row 1.
    // Its amount is read as a number, not as text.
    EXPECT_EQ(saved.cell(0, 7).text, "单据金额");
    EXPECT_EQ(saved.cell(1, 7).number, 0.03);

    condition_row row = typed(daily_settlement, {}, condition_column::begin_number, "00000001");
    row = typed(daily_settlement, row, condition_column::end_number, "00000003");
    const settlement_outcome stored = settle(daily_settlement, row);
    ASSERT_EQ(stored.verdict, verdict::accepted) << stored.notice.toStdString();
    // 3 x 0.03 is 0.09; rounding only the sum of 0.075 would give 0.08.
    EXPECT_EQ(stored.row.amount, decimal::parse(u"0.09"));

    data_store grid(u"dw_tongji_group");
    grid.set_transaction(sqlca);
    // The three receipts fold into one row of the grid, so the row and the total show the same
    // 0.09.
    ASSERT_EQ(grid.retrieve({stored.row.begin, stored.row.end}), 1);
    EXPECT_EQ(grid.display_text(1, *grid.definition().find_object(u"金额")), "0.09");
    EXPECT_EQ(grid.display_text(0, *grid.definition().find_object(u"合计")), "合计金额:0.09");

    data_store report;
    ASSERT_TRUE(prepare_settlement_report(report, sqlca,
                                          {.begin = stored.row.begin,
                                           .end = stored.row.end,
                                           .begin_number = "00000001",
                                           .end_number = "00000003",
                                           .filled_in_by = "管理员",
                                           .title = "收入结帐报表"}));
    const print_result printed = print(report, {}, {.folder = printout("")});
    ASSERT_TRUE(printed.ok) << printed.error.toStdString();
    const QString text = test::pdf_text(printed.destination, 1);
    EXPECT_TRUE(text.contains("合计金额:0.09元")) << text.toStdString();
    EXPECT_EQ(text.count("0.09"), 2) << "the row and the total: " << text.toStdString();
}

} // namespace
} // namespace desk
