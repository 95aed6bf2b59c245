/*
 * Evaluates expressions against small in-memory tables and compares the kind and text of each
 * result. The tables of cases feed one parameterized test, which reads a shared set of three rows
 * at the position a case names. Separate tests cover sums at the integer limit, the date and time
 * functions under a fixed clock, and the use of a result as a condition. Errors in evaluation
 * surface as null, so many cases expect an empty value where an exception might be looked for.
 */
#include "expression_table.h"

#include "runtime/core/clock.h"

#include <gtest/gtest.h>

namespace vx::testing {
namespace {

using namespace Qt::StringLiterals;

// The position holds the row, the page and the page count in that order, as {1, 2, 3} gives page 2
// of 3. A case that names none is read at row 1, on page 1 of 1.
struct evaluation_case {
    const char* text;
    value expected;
    position at = {1};
};

/// Three charge lines: a plain one, a voided one and a blank one.
class expression_evaluation : public ::testing::TestWithParam<evaluation_case> {
public:
    static const expression_table& lines()
    {
        // Built once and shared by the cases, so it has to stay constant. The columns need equal
        // lengths, because the first alone sets the row count. An empty {} is a null cell, and the
        // final 2 is the current row.
        static const expression_table table(
            {
                {u"收费代码"_s, {"XCG", "GGN01", {}}},
                {u"数量"_s, {exact("2.00"), exact("1"), {}}},
                {u"价格"_s, {exact("14.70"), exact("35.50"), {}}},
                {u"作废"_s, {"0", "1", "0"}},
                {u"状态"_s, {"新票", "使用中", {}}},
                {u"标志"_s, {"20100503", "201005", "2010"}},
                {u"发生时间"_s, {moment("2010-05-03 08:30:00"), moment("2010-05-04 09:00:00"), {}}},
                {u"作废数量"_s, {3, 3, 3}},
            },
            {{u"D1"_s, {moment("2010-05-01 00:00:00")}}, {u"TBR"_s, {"张三"}}}, 2);
        return table;
    }
};

TEST_P(expression_evaluation, gives_its_value)
{
    const evaluation_case& given = GetParam();
    // Text that does not parse comes back as "not parsed", which matches no described value, so a
    // syntax error cannot pass for an expected null.
    EXPECT_EQ(evaluated(lines(), QString::fromUtf8(given.text), given.at), described(given.expected))
        << given.text << " at row " << given.at.row;
}

// Red takes the lowest byte, then green, then blue: orange is 250 + 51200 + 7864320 = 7915770.
constexpr std::int64_t white = 255 + 255 * 256 + 255 * 65536;
constexpr std::int64_t orange = 250 + 200 * 256 + 120 * 65536;

// Even rows take the first colour, so row 1 is white and row 2 orange.
const char* const stripes = "if(mod(getrow(),2)=0,rgb(250,200,120),rgb(255,255,255))";
// The current row is 2 in the shared table, so only there do both functions agree.
const char* const halo = "if(currentrow()=getrow(), rgb(200,255,0), rgb(0,0,0))";
// The length chooses the form: 8 characters hold year, month and day, 6 hold year and month, and
// other lengths fall through to the year alone.
const char* const flag_in_words =
    "if(len(标志)=8, left(标志,4)+'年'+mid(标志,5,2)+'月'+right(标志,2)+'日',"
    " if(len(标志)=6, left(标志,4)+'年'+mid(标志,5,2)+'月', left(标志,4)+'年'))";

// Comparisons yield the integers 1 and 0, as there is no boolean kind. The sum skips the null
// third row: 2.00 * 14.70 + 1 * 35.50 = 64.90, joined to text as "64.9". A null condition takes
// the last branch of if, as with the status in row 3. "not" covers the whole comparison after it
// but binds tighter than "and". Arguments can be read at row 0, where no column has a cell.
const evaluation_case desk_cases[] = {
    {stripes, white, {1}},
    {stripes, orange, {2}},
    {halo, 0, {1}},
    {halo, 200 + 255 * 256, {2}},
    {"if( 作废 ='1','作废','')", "", {1}},
    {"if( 作废 ='1','作废','')", "作废", {2}},
    {"IF( 状态 ='新票',0,1)", 0, {1}},
    {"IF( 状态 ='新票',0,1)", 1, {2}},
    {"IF( 状态 ='新票',0,1)", 1, {3}},
    {" 价格 * 数量 ", exact("29.4"), {1}},
    {"'合计金额:'+sum( 价格 * 数量 for all)", "合计金额:64.9"},
    {"'合计金额:'+sum( 数量 * 价格 for all)+'元'", "合计金额:64.9元"},
    {"SUM( 数量 FOR ALL)", exact("3")},
    {"'第'+page()+'页 共'+pagecount()+'页'", "第2页 共3页", {1, 2, 3}},
    {"'第:' + page() + '/' + pageCount()+'页'", "第:1/1页"},
    {"'作废票数:'+ 作废数量 ", "作废票数:3"},
    {"'填报人:'+TBR", "填报人:张三", {0}},
    {"'统计时间:'+STRING(D1,'YYYY-MM-DD HH:MM:SS')", "统计时间:2010-05-01 00:00:00", {0}},
    {flag_in_words, "2010年05月03日", {1}},
    {flag_in_words, "2010年05月", {2}},
    {flag_in_words, "2010年", {3}},
    {"作废 = '1'", 1, {2}},
    {"收费代码 like '%cg%'", 1, {1}},
    {"(收费代码 like '%01%') or (收费代码 LIKE '%xc%')", 1, {2}},
    {"标志 like '____'", 0, {1}},
    {"标志 like '____'", 1, {3}},
    {"标志 not like '____'", 1, {1}},
    {"价格>=10 AND 价格<=20", 1, {1}},
    {"价格>=10 AND 价格<=20", 0, {2}},
    {"发生时间>=DATEtime('2010-05-03 00:00:00') AND 发生时间<=datetime('2010-05-03 23:59:59')", 1, {1}},
    {"发生时间>=DATEtime('2010-05-03 00:00:00') AND 发生时间<=datetime('2010-05-03 23:59:59')", 0, {2}},
    {"date(发生时间) = DATE('2010-05-04')", 1, {2}},
    {"time(发生时间) >= TIME('08:30') and time(发生时间) < time('09:00:00')", 1, {1}},
    {"not 作废 = '1' and 价格 > 30", 0, {2}},
    {"作废 <> '1' or 价格 > 30", 1, {2}},
};
INSTANTIATE_TEST_SUITE_P(desk, expression_evaluation, ::testing::ValuesIn(desk_cases));

// Division gives a decimal even when it comes out whole, so 12 / 3 / 2 is decimal 2. "+" works
// from the left and joins text once either side is text: 1 + 2 + 'x' is "3x", but 'x' + 1 + 2 is
// "x12". mod takes the sign of its first operand, and round moves halves away from zero. Decimal
// steps keep 0.1 + 0.2 equal to 0.3, though a third is still cut off, so 1 / 3 * 3 is not 1.
const evaluation_case arithmetic_cases[] = {
    {"1 + 2 * 3", 7},
    {"(1 + 2) * 3", 9},
    {"10 - 2 - 3", 5},
    {"12 / 3 / 2", exact("2")},
    {"7 / 2", exact("3.5")},
    {"-3 - -4", 1},
    {"-(2 - 5) * 2", 6},
    {"0.1 + 0.2 = 0.3", 1},
    {"1 / 3 * 3 = 1", 0},
    {"2 = 2.00", 1},
    {"1 + 2 + 'x'", "3x"},
    {"'x' + 1 + 2", "x12"},
    {"'a' < 'b'", 1},
    {"'10' * 2", exact("20")},
    {"'abc' * 2", value()},
    {"mod(7, 3)", 1},
    {"mod(-7, 3)", -1},
    {"mod(7.5, 2)", exact("1.5")},
    {"mod(0.3, 0.1)", exact("0")},
    {"round(0.025, 2)", exact("0.03")},
    {"round(-0.025, 2)", exact("-0.03")},
    {"round(0.0249, 2)", exact("0.02")},
    {"round(2.5, 0)", exact("3")},
    {"round(7, 2)", exact("7")},
    {"round(1.5, -1)", value()},
    {"round(1.5, 13)", value()},
    {"round('abc', 2)", value()},
    {"rgb(256, 0, 0)", value()},
    {"not 0", 1},
    {"not not 2", 1},
};
INSTANTIATE_TEST_SUITE_P(arithmetic, expression_evaluation, ::testing::ValuesIn(arithmetic_cases));

// Positions start at 1: mid from 9 in a text of three is empty, while from 0 it is null. Lengths
// count characters, not UTF-16 units, and a number is measured by its shortest text, so 123.50 has
// 5. Day 1 is Sunday. getrow() repeats the given row even beyond the table, but inside sum it
// follows the rows: 1 + 2 + 3 = 6.
const evaluation_case functions_cases[] = {
    {"left('收费项目', 2)", "收费"},
    {"right('abc', 5)", "abc"},
    {"mid('abcdef', 3)", "cdef"},
    {"mid('abcdef', 3, 2)", "cd"},
    {"mid('abc', 9, 2)", ""},
    {"mid('abc', 0, 2)", value()},
    {"left('abc', -1)", value()},
    {"len('𠀀a')", 2},
    {"left('𠀀a', 1)", "𠀀"},
    {"right('a𠀀', 1)", "𠀀"},
    {"len(123.50)", 5},
    {"string(12.5) + '元'", "12.5元"},
    {"date('2010-05-03')", date(std::chrono::year(2010) / 5 / 3)},
    {"date('2010-02-30')", value()},
    {"daynumber(date('2010-05-02'))", 1},
    {"DayNumber (date('2010-05-08') )", 7},
    {"IsNull(收费代码)", 1, {3}},
    {"isnull(收费代码)", 0, {1}},
    {"getrow()", 5, {5}},
    {"currentrow()", 2},
    {"sum(getrow() for all)", 6},
    {"sum(收费代码 for all)", value()},
};
INSTANTIATE_TEST_SUITE_P(functions, expression_evaluation, ::testing::ValuesIn(functions_cases));

// Null spreads as in SQL: only a false side of "and" and a true side of "or" outweigh it.
const evaluation_case null_cases[] = {
    {"数量 + 1", value(), {3}},
    {"-数量", value(), {3}},
    {"'x' + 收费代码", value(), {3}},
    {"数量 = 1", value(), {3}},
    {"收费代码 like '%'", value(), {3}},
    {"收费代码 not like 'x'", value(), {3}},
    {"not (数量 > 1)", value(), {3}},
    {"数量 > 1 and 1 = 0", 0, {3}},
    {"数量 > 1 and 1 = 1", value(), {3}},
    {"数量 > 1 or 1 = 1", 1, {3}},
    {"数量 > 1 or 1 = 0", value(), {3}},
    {"if(数量 > 1, 'a', 'b')", "b", {3}},
    {"len(收费代码)", value(), {3}},
    {"string(数量)", value(), {3}},
    {"mod(数量, 2)", value(), {3}},
    {"收费代码", value(), {4}},
    {"'' = ''", 1},
};
// Row 3 supplies the null cells, and row 4 lies past the table and reads as null too. Empty text
// is a value of its own, which is why '' = '' gives 1.
INSTANTIATE_TEST_SUITE_P(null, expression_evaluation, ::testing::ValuesIn(null_cases));

// Whatever does not fit, or divides by zero, is null; nothing throws.
const evaluation_case overflow_cases[] = {
    {"9223372036854775807 + 1", value()},
    {"-9223372036854775808", INT64_MIN},
    {"-9223372036854775808 - 1", value()},
    {"-(-9223372036854775807 - 1)", value()},
    {"4000000000 * 4000000000 * 4000000000", value()},
    {"mod(-9223372036854775807 - 1, -1)", 0},
    {"922337203685477580.7 * 100", value()},
    {"9223372036854775807 + 1.0", value()},
    {"isnull(9223372036854775807 * 2)", 1},
    {"1 / 0", value()},
    {"1.5 / 0.0", value()},
    {"mod(5, 0)", value()},
    {"mod(5.5, 0)", value()},
    {"mod(1.5, 9000000000000000000)", value()},
    {"mod(9000000000000000000, 0.5)", value()},
};
// The smallest integer is accepted although its digits without the sign are one too large. Its
// remainder by -1 is 0, but C++ leaves that % undefined, so it needs its own path. A small result
// does not prevent null: 1.5 is the true remainder of mod(1.5, 9000000000000000000).
INSTANTIATE_TEST_SUITE_P(overflow, expression_evaluation, ::testing::ValuesIn(overflow_cases));

TEST(expression_sum, is_0_over_no_rows_and_null_when_it_overflows)
{
    const expression_table none({{u"数量"_s, {}}});
    EXPECT_EQ(evaluated(none, u"sum(数量 for all)"_s, {0}), "integer 0");

    // The sum lands exactly on the largest integer and the null adds nothing; one more, as in the
    // next table, overflows.
    const expression_table large({{u"数量"_s, {INT64_MAX - 1, 1, {}}}});
    EXPECT_EQ(evaluated(large, u"sum(数量 for all)"_s), "integer 9223372036854775807");
    const expression_table too_large({{u"数量"_s, {INT64_MAX, 1}}});
    // The trailing space is part of the expected string: the kind, a space, then the empty text of
    // null.
    EXPECT_EQ(evaluated(too_large, u"sum(数量 for all)"_s), "null ");
}

TEST(expression_clock, shows_the_date_the_weekday_and_the_time)
{
    // The clock is not passed on, yet today() and now() answer with its moment, so it must outlive
    // the evaluations below.
    const manual_clock clock(*parse_datetime(u"2010-05-03 08:30:05"));
    const expression_table nothing({});
    // 3 May 2010 is a Monday, day number 2, so the second branch answers. The text also mixes
    // double quotes, line breaks and a space before a bracket, which the parser has to accept.
    const QString shijian =
        u"STRING(TODAY(),\"YYYY年MM月DD日\")+\" 星期\"+IF(DayNumber (TODAY() )=1,\"日\",\n"
        "IF(DayNumber (TODAY() )=2,\"一\",\n"
        "IF(DayNumber (TODAY() )=3,\"二\",\n"
        "IF(DayNumber (TODAY())=4,\"三\",\n"
        "IF(DayNumber (TODAY() )=5,\"四\",\n"
        "IF(DayNumber (TODAY() )=6,\"五\",\"六\"))))))+STRING(NOW(),\" HH:MM:SS\")"_s;
    EXPECT_EQ(evaluated(nothing, shijian), "text 2010年05月03日 星期一 08:30:05");
    // today() carries the time of day as well, so this format shows 08:30:05 and not midnight.
    EXPECT_EQ(evaluated(nothing, u"string(today(), 'YYYY-MM-DD HH:MM:SS')"_s), "text 2010-05-03 08:30:05");
}

TEST(expression_holds, only_for_a_number_other_than_0)
{
    const expression_table nothing({});
    // Null and text count as not holding, so a failed calculation such as 1 / 0 does not satisfy a
    // condition.
    for (const auto& [text, holds] : std::vector<std::pair<QString, bool>>{{u"1"_s, true},
                                                                           {u"-0.5"_s, true},
                                                                           {u"0"_s, false},
                                                                           {u"0.00"_s, false},
                                                                           {u"1 / 0"_s, false},
                                                                           {u"'abc'"_s, false},
                                                                           {u"1 = 1"_s, true}}) {
        const std::optional<expression> parsed = expression::parse(text, nothing);
        // The optional is dereferenced next, so a text that fails to parse has to end the test
        // here.
        ASSERT_TRUE(parsed) << text.toStdString();
        EXPECT_EQ(parsed->holds(nothing, {}), holds) << text.toStdString();
    }
}

} // namespace
} // namespace vx::testing
