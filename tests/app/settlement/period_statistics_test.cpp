/*
 * Checks the statistics of a period as a grid, as a printed report and as the boxes shown around
 * printing. The fixture charges five receipts and voids one; the tests retrieve the grid directly
 * or pass a settlement_report to the preparing and printing functions, then read the resulting PDF
 * back. Boxes are announced with expect_box before the call that shows them, in the order in which
 * they come up.
 */
#include "app/common/desk.h"
#include "app/settlement/settlement_report.h"
#include "runtime/core/clock.h"
#include "tests/app/support/settlement_books.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/print_server.h"
#include "tests/support/small_disk.h"

#include <QDir>

namespace desk {
namespace {

using namespace std::chrono_literals;

// The receipts of a morning, 09:10 to 09:50: 血常规 at two prices, a refund, fractional quantities and
// a voided receipt, whose 心电图 is sold nowhere else.
class period_statistics : public settlement_books {
protected:
    period_statistics()
    {
        // Without the second receipt, which is voided below, the lines come to 6.25 + 44.13 -
        // 12.50 + 11.65 + 27.50 + 35.30 = 112.33, the total that the tests expect.
        const std::vector<std::vector<receipt_line>> receipts = {
            {line("XCG", "0.5", "12.5"), line("GGN", "1.25", "35.3")},
            {line("XDT", "3", "20"), line("XCG", "1", "12.5")},
            {line("XCG", "-1", "12.5"), line("GGN", "0.33", "35.3")},
            {line("XCG", "2", "13.75")},
            {line("GGN", "1", "35.3")},
        };
        for (const auto& lines : receipts) {
            // Advancing before each charge puts the receipts at 09:10, 09:20, 09:30, 09:40 and
            // 09:50.
            clock.advance(10min);
            headers.push_back(charge(lines));
        }
        // If lines of this receipt leaked into the statistics, 心电图 would appear as a row of its
        // own and the quantity of 血常规 at 12.5 would be 0.5 instead of -0.5.
        void_receipt(headers[1]);
    }

    /// Each row as name, unit, quantity, price and amount, as the grid shows them.
    std::vector<QString> shown(data_store& grid)
    {
        std::vector<QString> rows;
        // Rows count from 1; row 0 stands for objects of the whole grid, as total() uses it.
        for (int row = 1; row <= grid.row_count(); ++row) {
            QStringList cells;
            for (const char* object : {"收费项目", "项目单位", "数量", "价格", "金额"})
                cells << grid.display_text(row, *grid.definition().find_object(QString(object)));
            rows.push_back(cells.join(' '));
        }
        return rows;
    }

    // / The text of an object outside the rows, with its label, such as "合计金额:112.33".
    QString total(data_store& grid, const char* object)
    {
        return grid.display_text(0, *grid.definition().find_object(QString(object)));
    }

    // In order of charging; index 1 is the voided receipt of 09:20.
    std::vector<receipt_header> headers;
    // Both bounds are the exact times of the first and last receipt, so the expected sums hold
    // only if a period includes both of its ends.
    const datetime begin = at("2026-12-29 09:10:00");
    const datetime end = at("2026-12-29 09:50:00");
};

TEST_F(period_statistics, lists_each_item_and_price_once_without_voided_receipts)
{
    data_store grid(u"dw_tongji_group");
    grid.set_transaction(sqlca);
    // Three rows, not two: 血常规 was sold at 12.5 and at 13.75, and each price has its own row.
    ASSERT_EQ(grid.retrieve({begin, end}), 3);
    // 肝功能 adds its lines as their receipts print them, 44.13 + 11.65 + 35.30, not 2.58 × 35.3 = 91.074:
    // the rows add up to what the day books.
    EXPECT_EQ(shown(grid), (std::vector<QString>{"肝功能 项 2.58 35.3 91.08", "血常规 次 -0.5 12.5 -6.25",
                                                 "血常规 次 2 13.75 27.50"}));
    EXPECT_EQ(total(grid, "合计"), "合计金额:112.33");
    // The amount found for the same period by another route must match the total of the grid to
    // the cent.
    EXPECT_EQ(charged_amount(sqlca, begin, end).found, decimal::parse(u"112.33"));

    // Descending by name brings 血常规 to the top, where 肝功能 stood after the retrieve.
    ASSERT_TRUE(grid.set_sort(u"收费项目 d"));
    grid.sort();
    EXPECT_EQ(grid.item(1, u"收费项目"), value("血常规"));

    // From 09:10:01 to 09:15:00 lies between two receipts. Without rows the total must still read
    // 0.00 instead of staying blank.
    ASSERT_EQ(grid.retrieve({begin + 1s, begin + 5min}), 0);
    EXPECT_EQ(total(grid, "合计"), "合计金额:0.00");
}

TEST_F(period_statistics, print_a_report_of_two_pages_with_its_header_and_footer_on_each)
{
    // Forty items with names of their own give forty more rows, enough to run over onto a second
    // page. Each item must be in the price list before a receipt names its code.
    for (int item = 1; item <= 40; ++item) {
        exec("insert into 收费项目 values (?1, ?2, '次', 5)",
             {QString("T%1").arg(item, 2, 10, QChar('0')), QString("体检项目%1").arg(item)});
        clock.advance(1min);
        charge({line(qPrintable(QString("T%1").arg(item, 2, 10, QChar('0'))), "1", "5")});
    }
    // The end is the clock's time, which is that of the last charge, and five plus forty receipts
    // make 00000045 the last number.
    const settlement_report shown{.begin = begin,
                                  .end = now(),
                                  .begin_number = "00000001",
                                  .end_number = "00000045",
                                  .filled_in_by = "收费员",
                                  .title = report_title(daily_settlement, u"20261229", false)};
    data_store report;
    ASSERT_TRUE(prepare_settlement_report(report, sqlca, shown));
    // The forty new items and the three rows of the morning.
    EXPECT_EQ(report.row_count(), 43);
    const print_result printed = print(report, {}, {.folder = folder.filePath("printouts")});
    ASSERT_TRUE(printed.ok) << printed.error.toStdString();

    const test::pdf_facts facts = test::pdf_info(printed.destination);
    EXPECT_EQ(facts.pages, 2);
    EXPECT_NEAR(facts.page_mm.width(), 230, 0.5);
    EXPECT_NEAR(facts.page_mm.height(), 277, 0.5);
    for (int page = 1; page <= 2; ++page) {
        const QString text = test::pdf_text(printed.destination, page);
        SCOPED_TRACE(page);
        for (const QString& expected :
             {QString("2026年12月29日收入结帐报表"), QString("统计时间:2026-12-29 09:10:00至"),
              QString("发票编号:00000001-00000045"), QString("作废票数:1"), QString("收费价格"),
              QString("填报人:收费员"), QString("第:%1/2页").arg(page)})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        // The total, 112.33 + 40 × 5 = 312.33, belongs after the last row and so on the last page
        // only, unlike the texts above.
        EXPECT_EQ(text.contains("合计金额:312.33元"), page == 2);
    }
}

// The faces of paper have no bold of their own; the title prints bold all the same, darker than the
// same title in regular weight.
TEST_F(period_statistics, the_title_prints_bold)
{
    charge({line("XCG", "1", "13.75")});
    const settlement_report shown{.begin = begin,
                                  .end = now(),
                                  .begin_number = "00000001",
                                  .end_number = "00000001",
                                  .filled_in_by = "收费员",
                                  .title = report_title(daily_settlement, u"20261229", false)};
    // Indexed by the loop's flag: 0 holds the regular title, 1 the bold one.
    int dark[2] = {};
    for (const bool bold : {false, true}) {
        data_store report;
        ASSERT_TRUE(prepare_settlement_report(report, sqlca, shown));
        // The prepared report already has a bold title, so only the comparison print changes it.
        // An empty answer from modify means that the change was taken.
        if (!bold) {
            ASSERT_EQ(report.modify(u"title.font.weight=400"), "");
        }
        // Separate folders keep the two prints apart.
        const print_result printed =
            print(report, {}, {.folder = folder.filePath(bold ? "bold" : "regular")});
        ASSERT_TRUE(printed.ok) << printed.error.toStdString();
        // The title's line, across the page.
        dark[bold] = test::pdf_dark_dots(printed.destination, 1, QRectF(0, 0, 230, 12));
    }
    // Guards the ratio below: with no ink measured for the regular title, nearly any bold result
    // would pass.
    EXPECT_GT(dark[0], 0);
    // Bold strokes take about twice the ink; a face merely asked for bold, well under that.
    EXPECT_GT(dark[1], dark[0] * 1.8) << dark[1] << " against " << dark[0];
}

TEST_F(period_statistics, print_only_after_a_yes_and_state_the_voids_of_a_period_without_lines)
{
    // The period holds just the voided receipt of 09:20, so the report has no lines but must still
    // count one void.
    const settlement_report voids_only{.begin = at("2026-12-29 09:20:00"),
                                       .end = at("2026-12-29 09:20:00"),
                                       .begin_number = "00000002",
                                       .end_number = "00000002",
                                       .filled_in_by = "管理员",
                                       .title = "标题"};
    const print_destination printouts{.folder = folder.filePath("printouts")};
    // Answer 2 declines, and then no file may be written.
    test::expect_box("提示", "请准备好打印机并更换纸张,是否继续?", 2);
    print_settlement_report(sqlca, voids_only, "请准备好打印机并更换纸张,是否继续?", printouts);
    EXPECT_TRUE(QDir(printouts.folder).isEmpty());

    // Answer 1 goes ahead. The wording differs from the question above, as the box shows the text
    // that the caller passes in.
    test::expect_box("提示", "请准备好打印机并更换纸张,收费继续?", 1);
    print_settlement_report(sqlca, voids_only, "请准备好打印机并更换纸张,收费继续?", printouts);
    const QStringList pdfs = QDir(printouts.folder).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = test::pdf_text(QDir(printouts.folder).filePath(pdfs[0]), 1);
    EXPECT_TRUE(text.contains("作废票数:1")) << text.toStdString();
    EXPECT_TRUE(text.contains("合计金额:0.00元")) << text.toStdString();

    // The new view reads from a table that does not exist, so it can be created but not read. Only
    // the error is expected and no question before it: the data must be read before the user is
    // asked to change the paper.
    exec("drop view 收费详细记录");
    exec("create view 收费详细记录 as select * from 不存在");
    test::expect_box("错误", "您在打印结帐报表时出现错误,请检查打印机后在结帐记录中重新打印!");
    print_settlement_report(sqlca, voids_only, "请准备好打印机并更换纸张,是否继续?", printouts);
    // Still the one PDF of the print before.
    EXPECT_EQ(QDir(printouts.folder).entryList({"*.pdf"}).size(), 1);
}

// A report that the queue refuses is one to print again from the settlement records.
TEST_F(period_statistics, a_report_that_the_queue_refuses_says_to_print_it_again)
{
    if (!test::print_server::installed())
        GTEST_SKIP() << "no print server on this machine";
    test::print_server server;
    ASSERT_TRUE(server.started()) << server.trouble().toStdString();
    // The server runs and the question is answered with yes, so the failure comes only when the
    // queue turns the job away.
    ASSERT_TRUE(server.reject_jobs()) << server.trouble().toStdString();
    const settlement_report day{.begin = at("2026-12-29 09:00:00"),
                                .end = at("2026-12-29 18:00:00"),
                                .begin_number = "00000001",
                                .end_number = "00000002",
                                .filled_in_by = "管理员",
                                .title = "标题"};
    test::expect_box("提示", "请准备好打印机并更换纸张,是否继续?", 1);
    test::expect_box("错误", "您在打印结帐报表时出现错误,请检查打印机后在结帐记录中重新打印!");
    // No destination is given, so the job goes to the print queue.
    print_settlement_report(sqlca, day, "请准备好打印机并更换纸张,是否继续?");
    test::expect_no_more_boxes();
    // A refused job must not end up as a PDF in a local folder instead.
    EXPECT_FALSE(QDir("printouts").exists());
}

// A report that the disk cannot hold is not printed: nothing of its PDF is left, and the settlement's
// notice says to print it again from the records.
TEST_F(period_statistics, a_report_that_the_disk_cannot_hold_leaves_no_file_and_says_so)
{
    test::small_disk disk(folder.filePath("disk"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    // Leaves some room but too little for the report, so that writing fails on a disk that is
    // mounted and writable.
    disk.leave_free(8);
    const settlement_report morning{.begin = begin,
                                    .end = end,
                                    .begin_number = "00000001",
                                    .end_number = "00000005",
                                    .filled_in_by = "管理员",
                                    .title = "标题"};
    test::expect_box("提示", "请准备好打印机并更换纸张,是否继续?", 1);
    test::expect_box("错误", "您在打印结帐报表时出现错误,请检查打印机后在结帐记录中重新打印!");
    print_settlement_report(sqlca, morning, "请准备好打印机并更换纸张,是否继续?",
                            {.folder = disk.path() + "/printouts"});
    test::expect_no_more_boxes();
    // A partly written PDF would count here too, so it has to be removed after the failure.
    EXPECT_EQ(disk.files(), QStringList());
}

} // namespace
} // namespace desk
