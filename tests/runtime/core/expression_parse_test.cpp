/*
 * Decides which texts the parser accepts, mostly without evaluating them. Names are looked up in a
 * small table while parsing, so an unknown name is a parse failure and not a null result. The last
 * test separates nesting, which is limited, from length, which is not, and evaluates two very long
 * chains to show that evaluation copes with them as well.
 */
#include "expression_table.h"

#include <gtest/gtest.h>

namespace vx::testing {
namespace {

using namespace Qt::StringLiterals;

const expression_table& table()
{
    // The quantity is 2 in the single row, a number the long chain of alternatives further down
    // depends on.
    static const expression_table lines({{u"收费代码"_s, {"XCG"}}, {u"数量"_s, {2}}});
    return lines;
}

bool parses(const QString& text)
{
    return expression::parse(text, table()).has_value();
}

TEST(expression_parse, refuses_what_is_malformed)
{
    // A name must match in full, so the start of a column name is unknown, and a function needs
    // its brackets. Comparisons do not chain, "for all" belongs inside sum, and a quote closes
    // only with its own kind. The two long integers each lie one step outside the 64-bit range.
    // Full-width brackets are not taken for plain ones.
    for (const char* text : {"",
                             " ",
                             "1 +",
                             "(1",
                             "1)",
                             "()",
                             "'abc",
                             "\"abc'",
                             "1 2",
                             "'a' 'b'",
                             ",",
                             "#",
                             "1..2",
                             "1 = = 2",
                             "1 = 2 = 3",
                             "a",
                             "getrow",
                             "收费",
                             "收费代码 like",
                             "like 'a'",
                             "not",
                             "and",
                             "1 and",
                             "1 or or 2",
                             "nofunc(1)",
                             "if(1, 2)",
                             "if(1, 2, 3, 4)",
                             "mod(1)",
                             "today(1)",
                             "rgb(1, 2)",
                             "mid('a')",
                             "left('a', 1,)",
                             "sum(数量)",
                             "sum(数量 for)",
                             "sum(数量 for all",
                             "sum(for all)",
                             "数量 for all",
                             "9223372036854775808",
                             "-9223372036854775809",
                             "1 ! 2",
                             "1 != 2",
                             "数量 +* 2",
                             "（1）"}) {
        EXPECT_FALSE(parses(QString::fromUtf8(text))) << text;
    }
}

TEST(expression_parse, takes_names_functions_and_words_in_any_case)
{
    // A doubled quote inside a string stands for one, a number may begin or end with its point,
    // and line breaks and tabs separate like spaces.
    for (const char* text :
         {"IF(1=1,'a','b')", "If(1=1,'a','b')", "Sum(数量 FOR all)", "DATEtime('2010-05-03')", "pageCount()",
          "1 AND 0 Or NOT 1", "收费代码 LiKe 'x' and 收费代码 NOT like 'y'", "\"it\"\"s\" + 'it''s'",
          ".5 + 3. + 0.25", "收费代码\n=\t'XCG'"}) {
        EXPECT_TRUE(parses(QString::fromUtf8(text))) << text;
    }
}

/// Brackets, calls and unary operators nested deeper than the limit are refused before they can
/// exhaust the stack; a long flat chain is no nesting at all.
TEST(expression_parse, refuses_deep_nesting_but_not_long_chains)
{
    const auto nested = [](const QString& open, const QString& inner, const QString& close, int depth) {
        // With "(", "1", ")" and depth 3 this gives (((1))). The unary operators pass an empty
        // close, as they have nothing to end.
        return open.repeated(depth) + inner + close.repeated(depth);
    };
    EXPECT_TRUE(parses(nested(u"("_s, u"1"_s, u")"_s, 60)));
    // Together with the line above this places the limit between 60 and 65 brackets; the far
    // deeper texts must fail by the same limit and not by running out of stack.
    EXPECT_FALSE(parses(nested(u"("_s, u"1"_s, u")"_s, 65)));
    EXPECT_FALSE(parses(nested(u"("_s, u"1"_s, u")"_s, 200000)));
    EXPECT_FALSE(parses(nested(u"if(1,"_s, u"1"_s, u",0)"_s, 100000)));
    EXPECT_FALSE(parses(nested(u"not "_s, u"1"_s, {}, 100000)));
    EXPECT_FALSE(parses(nested(u"- "_s, u"数量"_s, {}, 100000)));
    EXPECT_FALSE(parses(nested(u"sum("_s, u"1"_s, u" for all)"_s, 100000)));

    const QString chain = u"1"_s + u" + 1"_s.repeated(100000);
    // One plus 100000 further ones is 100001, so no term may be lost.
    EXPECT_EQ(evaluated(table(), chain), "integer 100001");
    // The quantity is 2, so the first 50001 comparisons are false and only the last one makes the
    // whole true; evaluation has to reach the very end.
    const QString alternatives = u"数量 = 0"_s + u" or 数量 = 0"_s.repeated(50000) + u" or 数量 = 2"_s;
    EXPECT_EQ(evaluated(table(), alternatives), "integer 1");
}

} // namespace
} // namespace vx::testing
