/*
 * Charges one receipt of five long-named items, prints it to a PDF and reads the words back from
 * the places where the form has its fields. Places are given as x, y, width and height in the
 * form's own units and turned into millimetres of paper before they are compared. The words found
 * in a place are joined without spaces, so a whole list can be checked as one string. The last
 * test covers prints that fail and a number that no receipt has.
 */
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_print.h"
#include "app/charging/receipt_store.h"
#include "app/common/capital_amount.h"
#include "app/common/desk.h"
#include "tests/app/support/charging_books.h"
#include "tests/support/pdf_reading.h"

#include <QDir>
#include <QProcess>

namespace desk {
namespace {

using namespace std::chrono_literals;

// Five items with long names, one of them longer than the stub's line, on one receipt.
const QStringList long_names{"一次性使用无菌注射器带针头五毫升",
                             "乙型肝炎病毒表面抗原定量检测试剂盒化学发光法", "心电图常规十二导联检查及报告",
                             "腹部彩色多普勒超声检查肝胆胰脾", "血常规五分类全血细胞计数检查"};

class receipt_print : public charging_books {
protected:
    receipt_print()
    {
        // L1 costs 10.35, L2 11.35 and so on up to L5 at 14.35.
        for (int item = 0; item < long_names.size(); ++item)
            exec("insert into 收费项目 values (?1, ?2, '次', ?3)",
                 {QString("L%1").arg(item + 1), long_names[item],
                  *decimal::parse(QString("%1.35").arg(item + 10))});
        exec("insert into 科室信息 values ('02', '内科')");
        receive_book("00000001", "00000100");
        receipt typed = form(take_form_number(sqlca).number);
        typed.header.department = "02";
        // Here items count from 1, so adding 9 gives the same prices as above. L3 is taken twice,
        // which makes its amount, 24.70, differ from its price.
        for (int item = 1; item <= 5; ++item)
            typed.lines.push_back(line(qPrintable(QString("L%1").arg(item)), item == 3 ? "2" : "1",
                                       qPrintable(QString("%1.35").arg(item + 9))));
        EXPECT_TRUE(charge_receipt(sqlca, typed).ok());
    }

    // Prints the fixture's receipt and answers the path of the PDF; the clock and the books count
    // as they stand at the call, so a test changes them first.
    QString print_to_folder()
    {
        const receipt_printout printed =
            print_receipt(sqlca, "00000001", {.folder = folder.filePath("printouts")});
        EXPECT_FALSE(printed.failure);
        return printed.printed_to;
    }
};

// 10.35 + 11.35 + 2 × 12.35 + 13.35 + 14.35 = 74.10
TEST_F(receipt_print, puts_every_field_at_its_place_on_one_form)
{
    const QString pdf = print_to_folder();
    const test::pdf_facts facts = test::pdf_info(pdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_NEAR(facts.page_mm.width(), 280, 0.5);
    EXPECT_NEAR(facts.page_mm.height(), 118, 0.5);

    // The receipt's total appears in three number fields and once in capitals, and the payer in
    // two, so each place is checked by itself.
    const std::vector<test::pdf_word> words = test::pdf_words(pdf);
    const struct {
        const char* field;
        rect place;
        QString shows;
    } fields[] = {
        {"姓名", {1961, 404, 197, 64}, "张三"},
        {"姓名_1", {1275, 404, 197, 60}, "张三"},
        {"发生时间", {2272, 404, 320, 64}, "2026-12-29"},
        {"heji2", {2030, 1572, 727, 60}, fc_xiaoxietodaxie(*decimal::parse(u"74.10"))},
        {"金额_1", {2843, 1572, 325, 60}, "74.10"},
        {"金额", {434, 1604, 416, 56}, "74.10"},
        {"金额_4", {4265, 1340, 338, 60}, "74.10"},
        {"流水编号_2", {2034, 1692, 329, 64}, "1"},
        {"收费人员_3", {2926, 1692, 279, 64}, "管理员"},
        {"科室_2", {4293, 504, 379, 64}, "内科"},
        {"compute_2", {4274, 1620, 320, 68}, "2026-12-29"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(test::text_within(words, test::paper_mm(f.place)), f.shows) << f.field;
}

// The fields below a list stand at their places, so a word above them is the list's.
TEST_F(receipt_print, lists_every_item_whole_and_stops_above_the_next_field)
{
    const std::vector<test::pdf_word> words = test::pdf_words(print_to_folder());
    const QString all_names = long_names.join("");
    // Each reach ends where the next field starts: the names at 572 + 1000 = 1572, the top of
    // heji2, and the counterfoil lists at 1340, the top of 金额_4. A list that ran on would lose
    // words from its reach.
    const struct {
        const char* list;
        rect reach;
    } lists[] = {
        {"dw_2 names", {1874, 572, 558, 1000}},
        {"dw_3", {3301, 1052, 416, 288}},
        {"dw_4", {3790, 1052, 434, 288}},
        {"dw_5", {4256, 1056, 453, 284}},
    };
    for (const auto& l : lists)
        EXPECT_EQ(test::text_within(words, test::paper_mm(l.reach)), all_names) << l.list;
    // This column holds unit prices, so L3 shows 12.35 although two were charged.
    const QString prices = test::text_within(words, test::paper_mm({2441, 572, 261, 1000}));
    EXPECT_EQ(prices, "10.3511.3512.3513.3514.35");
    // The stub keeps each line at 120 units: a long name is set tighter above its amount, not cut.
    const QStringList amounts{"10.35", "11.35", "24.70", "13.35", "14.35"};
    QString stub;
    for (int item = 0; item < long_names.size(); ++item)
        stub += long_names[item] + amounts[item];
    // On the stub each name is followed by its amount, so the expected text alternates between the
    // two.
    EXPECT_EQ(test::text_within(words, test::paper_mm({279, 648, 576, 600})), stub);
}

// A name far longer than its field is set smaller until it is whole, on each of its two places.
TEST_F(receipt_print, a_long_name_prints_whole_within_its_fields)
{
    const QString name = "阿卜杜热合曼·买买提";
    // The name is changed in the books after the charge, so the print must read the stored receipt
    // to show it.
    exec("update 发票记录 set 姓名 = ?1 where 发票编号 = '00000001'", {name});
    const std::vector<test::pdf_word> words = test::pdf_words(print_to_folder());
    for (const rect field : {rect{1961, 404, 197, 64}, rect{1275, 404, 197, 60}})
        EXPECT_EQ(test::text_within(words, test::paper_mm(field)), name) << field.x;
}

TEST_F(receipt_print, prints_the_day_of_printing_on_the_counterfoils)
{
    // Three days after 2026-12-29 is 2027-01-01. The receipt keeps its stored date, while the
    // three counterfoils take theirs from the clock.
    clock.advance(std::chrono::days{3});
    const std::vector<test::pdf_word> words = test::pdf_words(print_to_folder());
    EXPECT_EQ(test::text_within(words, test::paper_mm({2272, 404, 320, 64})), "2026-12-29");
    for (const int x : {3319, 3799, 4274})
        EXPECT_EQ(test::text_within(words, test::paper_mm({x, 1620, 320, 72})), "2027-01-01") << x;
}

TEST_F(receipt_print, says_the_receipt_is_stored_when_the_print_or_its_read_fails_and_prints_no_unknown_one)
{
    const notice print_failed{"提示",
                              "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!"};
    // A plain file stands where the folder should be, so no PDF can be written below it.
    QFile blocking(folder.filePath("blocked"));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    const receipt_printout failed = print_receipt(sqlca, "00000001", {.folder = blocking.fileName()});
    EXPECT_EQ(failed.failure, print_failed);

    // The receipt is stored, but the report cannot read it back.
    exec("alter table 发票记录 rename column 姓名 to 付款人");
    // The folder is usable this time, so the failure can only come from the read.
    const receipt_printout unread =
        print_receipt(sqlca, "00000001", {.folder = folder.filePath("printouts")});
    EXPECT_EQ(unread.failure, print_failed);
    // The column gets its name back before the next print; otherwise the unknown number would meet
    // the failing read and not an empty result.
    exec("alter table 发票记录 rename column 付款人 to 姓名");

    const receipt_printout none = print_receipt(sqlca, "00000099", {.folder = folder.filePath("printouts")});
    // An unknown number is no failure: nothing is told and no path is answered.
    EXPECT_FALSE(none.failure);
    EXPECT_TRUE(none.printed_to.isEmpty());
    // The folder may have been made but must be empty, which also covers the unread receipt above,
    // sent to the same folder.
    EXPECT_FALSE(QDir(folder.filePath("printouts")).exists() &&
                 !QDir(folder.filePath("printouts")).isEmpty());
}

} // namespace
} // namespace desk
