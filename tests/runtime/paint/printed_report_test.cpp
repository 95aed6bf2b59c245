/*
 * Prints a whole report to PDF and reads the files back for page count, paper size, text, fonts
 * and permissions. The fixture gives its store the settlement definition; a test then calls fill()
 * for the rows and printed() for a PDF in a temporary folder. Rows must be filled before printing,
 * since totals and page breaks come from them. Failing destinations, file modes and the
 * destination's description are checked by calling the printing types directly.
 */
#include "tests/support/pdf_reading.h"

#include "runtime/core/clock.h"
#include "runtime/core/owner_only.h"
#include "runtime/paint/printing.h"
#include "runtime/paint/report_pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vx {
namespace {

/// A settlement-like report in units on 230 × 277 mm paper: 42 rows to a page between header and footer.
data_object settlement_report()
{
    // The heights decide the page breaks the tests expect: 42 rows of 84 units take 3528, and with
    // the header's 344 and the footer's 120 a page holds 3992. Another 84, be it a row or the
    // summary, no longer fits. Changing a height, a margin or the paper length changes the
    // expected page numbers.
    return {
        .name = "rp_settlement",
        .columns = {{.name = "名称", .type = char_type(30)},
                    {.name = "数量", .type = decimal_type(2)},
                    {.name = "价格", .type = decimal_type(2)}},
        .header_height = 344,
        .detail_height = 84,
        .summary_height = 84,
        .footer_height = 120,
        .objects =
            {
                {.kind = object_kind::text,
                 .name = "title",
                 .band = band::header,
                 .x = 9,
                 .y = 8,
                 .width = 3707,
                 .height = 108,
                 .text = "日收入结帐报表",
                 .font = {.points = 18, .bold = true},
                 .align = alignment::centre},
                {.kind = object_kind::text,
                 .name = "名称_t",
                 .band = band::header,
                 .x = 23,
                 .y = 260,
                 .width = 1065,
                 .height = 72,
                 .text = "收费项目",
                 .align = alignment::centre},
                {.kind = object_kind::line,
                 .name = "l_1",
                 .band = band::header,
                 .x = 9,
                 .y = 244,
                 .x2 = 3744,
                 .y2 = 244,
                 .pen_width = 5},
                {.kind = object_kind::column,
                 .name = "名称",
                 .x = 23,
                 .width = 1065,
                 .height = 76,
                 .text = "名称"},
                {.kind = object_kind::column,
                 .name = "数量",
                 .x = 1893,
                 .width = 585,
                 .height = 76,
                 .text = "数量",
                 .align = alignment::right},
                {.kind = object_kind::compute,
                 .name = "compute_1",
                 .x = 3113,
                 .width = 608,
                 .height = 76,
                 .text = " 数量  *  价格 ",
                 .align = alignment::right},
                {.kind = object_kind::line,
                 .name = "l_21",
                 .x = 9,
                 .y = 80,
                 .x2 = 3744,
                 .y2 = 80,
                 .pen_width = 5},
                {.kind = object_kind::compute,
                 .name = "compute_2",
                 .band = band::summary,
                 .x = 37,
                 .y = 4,
                 .width = 859,
                 .height = 68,
                 .text = "'合计金额:'+sum( 数量  *  价格  for all)+'元'"},
                {.kind = object_kind::compute,
                 .name = "page_1",
                 .band = band::footer,
                 .x = 3022,
                 .y = 8,
                 .width = 599,
                 .height = 68,
                 .text = "'第:' + page() + '/' + pageCount()+'页'",
                 .align = alignment::right},
            },
        .print = {.orientation = print_definition::orientation::portrait,
                  .paper = 256,
                  .custom_width_mm = 230,
                  .custom_length_mm = 277,
                  .margin_left = 110,
                  .margin_right = 110,
                  .margin_top = 96,
                  .margin_bottom = 96},
    };
}

class printed_report : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps googletest from running the test body, so no test prints
        // into a folder that was not made.
        ASSERT_TRUE(folder.isValid());
        store.set_definition(settlement_report());
    }

    /// Items 项目1 … 项目n, one of each at a price of its number, so that the total is n(n + 1)/2.
    void fill(int rows)
    {
        // The quantity is always 1, so compute_2 adds up the prices alone: 100 rows give 5050 and
        // 42 rows give 903.
        for (int number = 1; number <= rows; ++number) {
            const int row = store.insert_row();
            ASSERT_TRUE(store.set_item(row, u"名称", QStringLiteral("项目%1").arg(number)));
            ASSERT_TRUE(store.set_item(row, u"数量", 1));
            ASSERT_TRUE(store.set_item(row, u"价格", number));
        }
    }

    QString printed(const print_options& options = {})
    {
        // Naming a folder and no printer makes the print a PDF there. The path of the new file
        // comes back as the destination.
        const print_result result = print(store, options, {.folder = folder.path()});
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return result.destination;
    }

    // QTemporaryDir removes the folder with its contents when the fixture is destroyed, so PDFs do
    // not outlive their test.
    QTemporaryDir folder;
    data_store store;
};

TEST_F(printed_report, repeats_header_and_footer_and_totals_once)
{
    // 100 rows break as 42, 42 and 16, and the short third page has room for the total.
    fill(100);
    const QString pdf = printed();
    const test::pdf_facts facts = test::pdf_info(pdf);
    ASSERT_EQ(facts.pages, 3);
    EXPECT_NEAR(facts.page_mm.width(), 230, 0.5);
    EXPECT_NEAR(facts.page_mm.height(), 277, 0.5);
    for (int page = 1; page <= 3; ++page) {
        const QString text = test::pdf_text(pdf, page);
        EXPECT_TRUE(text.contains(u"日收入结帐报表")) << page;
        EXPECT_TRUE(text.contains(u"收费项目")) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("第:%1/3页").arg(page))) << text.toStdString();
        // Comparing with page == 3 checks both sides at once: the total is on the last page and
        // missing from the others.
        EXPECT_EQ(text.contains(u"合计金额:5050元"), page == 3) << page;
    }
    const QString first = test::pdf_text(pdf, 1);
    // Rows 42 and 43 stand on either side of the first break, so a row lost, repeated or moved
    // there is noticed.
    EXPECT_TRUE(first.contains(u"项目42"));
    EXPECT_FALSE(first.contains(u"项目43"));
    EXPECT_TRUE(test::pdf_text(pdf, 2).contains(u"项目43"));
}

TEST_F(printed_report, total_that_does_not_fit_after_the_rows_gets_a_page_with_header_and_footer)
{
    // Exactly one full page of rows, so the summary has to move to a second page that holds no
    // rows. Its total is 42 * 43 / 2 = 903.
    fill(42);
    const report_pages pages(store);
    ASSERT_EQ(pages.page_count(), 2);
    const QString pdf = printed();
    const QString last = test::pdf_text(pdf, 2);
    EXPECT_TRUE(last.contains(u"合计金额:903元"));
    EXPECT_TRUE(last.contains(u"日收入结帐报表"));
    EXPECT_TRUE(last.contains(u"第:2/2页"));
    EXPECT_FALSE(test::pdf_text(pdf, 1).contains(u"合计金额"));
}

TEST_F(printed_report, prints_chosen_pages_and_copies)
{
    fill(100);
    const QString pdf = printed({.copies = 2, .pages = "2-3"});
    // Two pages in two copies make four. Report page 2 stands at PDF pages 1 and 3, so the copies
    // are collated as 2, 3, 2, 3, and the footer keeps the report's own numbering.
    ASSERT_EQ(test::pdf_info(pdf).pages, 4);
    EXPECT_TRUE(test::pdf_text(pdf, 1).contains(u"第:2/3页"));
    EXPECT_TRUE(test::pdf_text(pdf, 3).contains(u"第:2/3页"));
}

TEST_F(printed_report, writes_han_in_the_desks_faces)
{
    fill(3);
    // The font names are read from the PDF itself, so a substitute chosen while painting would
    // show up here.
    const QString fonts = test::pdf_fonts(printed());
    EXPECT_TRUE(fonts.contains(u"UMing")) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(u"Noto")) << fonts.toStdString();
}

TEST_F(printed_report, never_writes_over_an_earlier_print)
{
    fill(3);
    // The clock stands still for both prints, so their names cannot differ through the time alone.
    const manual_clock frozen(datetime(std::chrono::local_days(std::chrono::year(2024) / 3 / 1)));
    const QString first = printed();
    const QString second = printed();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(folder.path()).absolutePath());
}

TEST_F(printed_report, says_when_it_cannot_print)
{
    fill(3);
    // A plain file takes the place where the print would need a folder, so "taken/printouts"
    // cannot be created below it.
    QFile blocking(folder.filePath("taken"));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const print_result result = print(store, {}, {.folder = folder.filePath("taken/printouts")});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

// Printouts hold payers' names and amounts: what the print makes is its owner's alone, while a folder
// that was there keeps the mode its owner gave it.
TEST_F(printed_report, makes_its_folders_and_pdfs_for_their_owner_alone)
{
    // Read and enter for group and others, as shared folders commonly have. Bits beyond the
    // owner's are needed, or the last check could not tell a kept mode from a tightened one.
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    fill(3);
    ASSERT_TRUE(QDir(folder.path()).mkdir("shared"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("shared"), shared));
    // Two levels are missing below "shared", so the print must create both, and both are checked
    // for their mode.
    const QString pdf = print(store, {}, {.folder = folder.filePath("shared/printouts/2026")}).destination;
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(QFile::permissions(pdf) & group_and_others, QFileDevice::Permissions());
    for (const char* made : {"shared/printouts/2026", "shared/printouts"})
        EXPECT_EQ(QFile::permissions(folder.filePath(made)) & group_and_others, QFileDevice::Permissions())
            << made;
    // Masking both sides compares just the group's and others' bits, which must be as they were
    // set before the print.
    EXPECT_EQ(QFile::permissions(folder.filePath("shared")) & group_and_others, shared & group_and_others);
}

TEST(print_destination, names_the_pdf_folder_for_the_status_bar)
{
    const print_destination pdfs{.folder = "printouts"};
    // A relative folder is described by its absolute path, taken from the current directory, while
    // a printer is described by its name.
    EXPECT_EQ(pdfs.describe(), QDir::current().absoluteFilePath("printouts"));
    EXPECT_EQ(print_destination{.printer = "前台"}.describe(), "前台");
}

} // namespace
} // namespace vx
