/*
 * Writes values and search text into expressions as literals, then parses and evaluates them to
 * see that nothing but the value itself arrives. literal() has to carry kind and content through
 * quoting, while pattern_containing() must also take the force out of the wildcards of like. The
 * cases for like fix the matching rules that those escaped patterns build on.
 */
#include "expression_table.h"

#include <gtest/gtest.h>

namespace vx::testing {
namespace {

using namespace Qt::StringLiterals;

/// Typed text reaches a condition only as a literal: whatever it holds, it stays that one value.
TEST(expression_literal, stands_for_exactly_its_value)
{
    const expression_table nothing({});
    // Each entry strains one thing: quotes of both sorts, a line break, wildcards, a character of
    // two UTF-16 units, or the integer limits. Decimal 3 has to come back as a decimal, not as the
    // integer 3.
    const std::vector<value> constants{
        value(),
        "",
        "it's",
        "\"quoted\"",
        "a\\b%_c",
        "two\nlines",
        "收费' or '1'='1",
        "𠀀",
        0,
        -5,
        INT64_MAX,
        INT64_MIN,
        exact("14.70"),
        exact("-0.5"),
        exact("3"),
        exact("-999999999999999.999"),
        date(std::chrono::year(2010) / 5 / 3),
        time_of_day(8 * 3600 + 30 * 60 + 5),
        moment("2010-05-03 08:30:05"),
    };
    for (const value& constant : constants) {
        const QString text = literal(constant);
        EXPECT_EQ(evaluated(nothing, text), described(constant)) << text.toStdString();
        // The literal must also work as an operand on both sides of a comparison. Null equals
        // nothing, not even itself, so that case yields null.
        EXPECT_EQ(evaluated(nothing, text + u" = "_s + text), constant.is_null() ? "null " : "integer 1")
            << text.toStdString();
    }
}

TEST(expression_literal, keeps_a_condition_to_its_one_comparison)
{
    const expression_table codes({{u"收费代码"_s, {"XCG", "x' or '1'='1"}}});
    // Were the inner quote to end the literal, the rest would read as or '1'='1' and row 1 would
    // hold too. Only row 2, which stores this very text, may match.
    const QString condition = u"收费代码 = "_s + literal("x' or '1'='1");
    EXPECT_EQ(evaluated(codes, condition, {1}), "integer 0");
    EXPECT_EQ(evaluated(codes, condition, {2}), "integer 1");
}

struct like_case {
    const char* text;
    const char* pattern;
    bool fits;
};

class expression_like : public ::testing::TestWithParam<like_case> {};

TEST_P(expression_like, matches_runs_single_characters_and_escapes)
{
    const like_case& given = GetParam();
    const expression_table nothing({});
    // Both sides pass through literal(), which leaves a backslash for like to interpret: a\%c
    // still means a, a percent sign and c.
    const QString condition =
        literal(QString::fromUtf8(given.text)) + u" like "_s + literal(QString::fromUtf8(given.pattern));
    EXPECT_EQ(evaluated(nothing, condition), given.fits ? "integer 1" : "integer 0")
        << condition.toStdString();
}

// A pattern has to cover the whole text, and case is ignored. "%" spans any run, even an empty
// one, and "_" exactly one character. In "0102" the first 0 is followed by 1, so matching "%02%"
// must go back and try the later 0. A backslash at the end of a pattern stands for itself.
const like_case like_patterns[] = {
    {"abc", "a%", true},
    {"abc", "%c", true},
    {"abc", "%b", false},
    {"abc", "_b_", true},
    {"abc", "__", false},
    {"abc", "abc%", true},
    {"ABC", "abc", true},
    {"abc", "", false},
    {"", "%", true},
    {"", "_", false},
    {"mississippi", "%iss%pi", true},
    {"mississippi", "m%ss%ss%ss%", false},
    {"a%c", "a\\%c", true},
    {"abc", "a\\%c", false},
    {"a_c", "a\\_c", true},
    {"abc", "a\\_c", false},
    {"a\\c", "a\\\\c", true},
    {"ab\\", "ab\\", true},
    {"收费代码", "%费代%", true},
    {"𠀀x", "_x", true},
    {"0102", "%02%", true},
    {"01", "%02%", false},
};
INSTANTIATE_TEST_SUITE_P(patterns, expression_like, ::testing::ValuesIn(like_patterns));

struct containing_case {
    const char* part;
    const char* text;
    bool fits;
};

class expression_pattern_containing : public ::testing::TestWithParam<containing_case> {};

TEST_P(expression_pattern_containing, takes_the_part_literally)
{
    const containing_case& given = GetParam();
    const expression_table items({{u"项目名称"_s, {QString::fromUtf8(given.text)}}});
    // The pattern is appended as it is, because pattern_containing() returns a quoted literal;
    // passing it through literal() would quote it twice.
    const QString condition = u"项目名称 like "_s + pattern_containing(QString::fromUtf8(given.part));
    EXPECT_EQ(evaluated(items, condition), given.fits ? "integer 1" : "integer 0") << condition.toStdString();
}

// "50%" finds only a real percent sign, so 500 does not match. An empty part fits every text,
// including the empty one.
const containing_case contained_parts[] = {
    {"检查", "血常规检查", true}, {"xcg", "XCG", true},
    {"50%", "打折50%以上", true}, {"50%", "打折500以上", false},
    {"_", "a_b", true},           {"_", "ab", false},
    {"\\", "a\\b", true},         {"\\", "ab", false},
    {"x'y", "ax'yb", true},       {"", "", true},
    {"", "任何", true},
};
INSTANTIATE_TEST_SUITE_P(parts, expression_pattern_containing, ::testing::ValuesIn(contained_parts));

} // namespace
} // namespace vx::testing
