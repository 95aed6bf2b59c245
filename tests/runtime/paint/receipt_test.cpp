/*
 * Prints one receipt form to a PDF and checks the page by reading the file back. Two registered
 * data objects supply the item lists that the form nests, and the fixture fills a fresh database,
 * retrieves the form's single row and prints it before each test. The tests then look only at the
 * PDF: its page count and size, its text, and the position of its words. Positions given in form
 * units are turned into millimetres so that they can be compared with what the PDF reports.
 */
#include "tests/support/pdf_reading.h"

#include "runtime/paint/printing.h"

#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

namespace vx {
namespace {

// A receipt-like form: 4869 × 1816 units, 2 mm taller than its 280 × 118 mm paper, with a wide list of
// items above the amount in words and a narrow one above an amount, both nested and growing.

data_object receipt_lines(const QString& name, int width)
{
    // The order by id matters: ids grow in the order of insertion, and the test compares the
    // printed list with the names in that same order. At 10 points a full-width character is about
    // 3.5 mm wide, so the 549-unit column, about 32 mm, holds some nine of them. A name of sixteen
    // characters must therefore wrap, and its row must grow past the 64 units given here.
    return {
        .name = name,
        .select = "select 名称 from 收费 where 票号 = ?1 order by id",
        .arguments = {{.name = "BH"}},
        .columns = {{.name = "名称", .type = char_type(40)}},
        .detail_height = 64,
        .objects = {{.kind = object_kind::column,
                     .name = "名称",
                     .x = 9,
                     .width = width,
                     .height = 64,
                     .text = "名称",
                     .font = {.points = 10},
                     .grows = true}},
    };
}

// Registered during static initialization, before a test runs, under the names that receipt()
// gives its nested reports. A name changed here must change there too.
const data_object_registrar wide_registration{"d_wide_lines",
                                              [] { return receipt_lines("d_wide_lines", 549); }};
const data_object_registrar narrow_registration{"d_narrow_lines",
                                                [] { return receipt_lines("d_narrow_lines", 407); }};

object_definition field(const char* column, int x, int y, int width, int height, const char* format = "")
{
    return {.kind = object_kind::column,
            .name = column,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .text = column,
            .format = format,
            .font = {.points = 10}};
}

// The argument names a column of the outer row, whose value becomes ?1 in the nested select. Both
// lists thus show the items of the receipt being printed.
object_definition nested(const char* report, int x, int y, int width, int height)
{
    return {.kind = object_kind::report,
            .name = report,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .text = report,
            .arguments = {"票号"}};
}

data_object receipt()
{
    return {
        .name = "rp_receipt",
        .select = "select 票号, 金额, 大写 from 票 where 票号 = ?1",
        .arguments = {{.name = "bh"}},
        .columns = {{.name = "票号", .type = char_type(8)},
                    {.name = "金额", .type = decimal_type(2)},
                    {.name = "大写", .type = char_type(40)}},
        .detail_height = 1816,
        .objects = {nested("d_wide_lines", 1874, 572, 1312, 204), field("大写", 2030, 1572, 727, 60),
                    field("金额", 2843, 1572, 325, 60, "####.00"),
                    nested("d_narrow_lines", 3301, 1052, 416, 136),
                    field("金额", 3319, 1340, 338, 60, "####.00")},
        .print = {.orientation = print_definition::orientation::portrait,
                  .paper = 256,
                  .custom_width_mm = 280,
                  .custom_length_mm = 118},
    };
}

// Four of the five names are too long for one line in either list; the last fits in both.
const QStringList names{"一次性使用无菌注射器带针头五毫升", "乙型肝炎病毒表面抗原定量检测试剂",
                        "心电图常规十二导联检查及报告", "腹部彩色多普勒超声检查肝胆胰脾", "血常规"};
// Says 16409.02 in words, the amount inserted beside it. The form prints the stored text and does
// not derive it from the number.
const QString in_words = QStringLiteral("壹万陆仟肆佰零玖元零贰分");

// A horizontal unit is 7/32 of a dot at 96 dots to the inch. The wide list's left edge at 1874
// gives 409.9 dots, or about 108.5 mm.
double mm_across(int units)
{
    return units * 7.0 / 32 * 25.4 / 96;
}

// A vertical unit is a quarter of a dot, so the two directions need separate conversions. The
// field at 1572 gives 393 dots, or about 104 mm.
double mm_down(int units)
{
    return units / 4.0 * 25.4 / 96;
}

class printed_receipt : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            database.connect_to_file(folder.filePath("database.db"), transaction::if_missing::create));
        ASSERT_TRUE(database.execute("create table 票 (票号 text, 金额 numeric, 大写 text)").ok());
        ASSERT_TRUE(
            database.execute("create table 收费 (id integer primary key, 票号 text, 名称 text)").ok());
        ASSERT_TRUE(database.execute("insert into 票 values ('00000001', 16409.02, ?1)", {in_words}).ok());
        for (const QString& name : names) {
            ASSERT_TRUE(
                database.execute("insert into 收费 (票号, 名称) values ('00000001', ?1)", {name}).ok());
        }
        ASSERT_TRUE(database.commit());
        store.set_definition(receipt());
        store.set_transaction(database);
        ASSERT_EQ(store.retrieve({"00000001"}), 1);
        const print_result result = print(store, {}, {.folder = folder.path()});
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        pdf = result.destination;
    }

    /// The words printed between two edges across, top to bottom.
    std::vector<test::pdf_word> words_within(int left, int right) const
    {
        std::vector<test::pdf_word> found;
        for (const test::pdf_word& word : test::pdf_words(pdf)) {
            // Half a millimetre of slack on both sides allows for rounding. A word must lie wholly
            // between the edges, which keeps the two lists apart.
            if (word.left >= mm_across(left) - 0.5 && word.right <= mm_across(right) + 0.5) {
                found.push_back(word);
            }
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
        return found;
    }

    // Declared first and so destroyed last: the store and the database are gone before their
    // folder is removed.
    QTemporaryDir folder;
    transaction database;
    data_store store;
    QString pdf;
};

TEST_F(printed_receipt, is_one_page_of_its_paper)
{
    // The form is 1816 units high, about 120.1 mm, so the 118 mm page has to take it without a
    // second sheet.
    const test::pdf_facts facts = test::pdf_info(pdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_NEAR(facts.page_mm.width(), 280, 0.5);
    EXPECT_NEAR(facts.page_mm.height(), 118, 0.5);
}

TEST_F(printed_receipt, prints_the_amount_in_words_whole)
{
    EXPECT_TRUE(test::pdf_text(pdf, 1).contains(in_words));
}

// The fields below start at the form's given places, so any word above them is the list's.
TEST_F(printed_receipt, lists_every_line_and_stops_above_the_next_field)
{
    // The edges are those of the nested boxes: 1874 + 1312 = 3186 and 3301 + 416 = 3717. The third
    // number is the top of the nearest field below each list.
    for (const auto& [left, right, next_field] :
         {std::tuple{1874, 3186, 1572}, std::tuple{3301, 3717, 1340}}) {
        const double field_top = mm_down(next_field);
        QString listed;
        for (const test::pdf_word& word : words_within(left, right)) {
            // The amount fields share these columns, so the words are split by their tops. A word
            // that starts above the field must also end above it, give or take 0.3 mm.
            if (word.top < field_top - 0.3) {
                listed += word.text;
                EXPECT_LE(word.bottom, field_top + 0.3) << word.text.toStdString();
            }
        }
        // Joining the pieces undoes the wrapping, so a line that was lost, doubled or out of order
        // shows up as a difference.
        EXPECT_EQ(listed, names.join("")) << "list at " << left;
    }
}

} // namespace
} // namespace vx
