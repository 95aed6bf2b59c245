/*
 * Checks how a value is built, shown, read as another kind and compared, and how a column type
 * takes it in. Equality and compare() are tested apart because they answer differently for nulls
 * and for mixed kinds. The last test passes values through convert(), which yields a value that
 * fits the column, or nothing.
 */
#include "runtime/core/column_type.h"
#include "runtime/core/value.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using vx::value;
using vx::value_kind;

namespace {

const vx::date march_7 = local_days{2026y / 3 / 7};
const vx::datetime moment = march_7 + hours{9} + minutes{4} + seconds{5};

// The parsed result is dereferenced unchecked, so the text must be a valid number.
vx::decimal number(const char* text)
{
    return *vx::decimal::parse(QString::fromUtf8(text));
}

} // namespace

TEST(value, plain_forms)
{
    EXPECT_EQ(value().text(), "");
    // An empty text shows the same as a null but is a value of kind text; the tests below depend
    // on the difference.
    EXPECT_EQ(value("").kind(), value_kind::text);
    EXPECT_EQ(value(42).text(), "42");
    EXPECT_EQ(value(number("14.70")).text(), "14.7");
    EXPECT_EQ(value(march_7).text(), "2026-03-07");
    EXPECT_EQ(value(moment).text(), "2026-03-07 09:04:05");
    EXPECT_EQ(value(vx::time_of(moment)).text(), "09:04:05");
    EXPECT_TRUE(value(std::optional<int>()).is_null());
    EXPECT_EQ(value(std::optional<int>(3)), value(3));
}

TEST(value, reads_texts_of_the_right_form)
{
    // Reading as an integer cuts towards zero: 12.9 gives 12 and -12.9 gives -12. Converting to a
    // long column rounds instead.
    EXPECT_EQ(value(" 12.9 ").to_integer(), 12);
    EXPECT_EQ(value(number("-12.9")).to_integer(), -12);
    EXPECT_EQ(value("0.5").to_decimal(), number("0.5"));
    EXPECT_FALSE(value("12元").to_decimal());
    EXPECT_FALSE(value().to_integer());
    EXPECT_FALSE(value(march_7).to_decimal());
    EXPECT_EQ(value("2026-03-07 09:04:05").to_date(), march_7);
    EXPECT_EQ(value(moment).to_date(), march_7);
    // A date read as a datetime is midnight of that day. The other way is closed: a date alone
    // gives no time of day, as the checks on to_time() show.
    EXPECT_EQ(value(march_7).to_datetime(), vx::datetime{march_7});
    EXPECT_EQ(value("2026-03-07").to_datetime(), vx::datetime{march_7});
    EXPECT_EQ(value("2026-03-07 09:04:05").to_time(), vx::time_of(moment));
    EXPECT_EQ(value(moment).to_time(), vx::time_of(moment));
    EXPECT_FALSE(value("2026-03-07").to_time());
    EXPECT_FALSE(value(march_7).to_time());
    EXPECT_FALSE(value("2026-02-30").to_date());
    EXPECT_FALSE(value(vx::time_of(moment)).to_date());
}

// Two nulls are the same here, and 2 is the same as 2.00. Otherwise the kind counts: the text "2"
// is not the number 2, and a date is not its own midnight.
TEST(value, sameness_is_not_sql_equality)
{
    EXPECT_EQ(value(), value());
    EXPECT_EQ(value(2), value(number("2.00")));
    EXPECT_NE(value("2"), value(2));
    EXPECT_NE(value(""), value());
    EXPECT_NE(value(march_7), value(vx::datetime{march_7}));
    EXPECT_EQ(value(moment), value(moment));
}

TEST(value, compares_within_kinds_and_reads_texts_beside_others)
{
    // A text beside a number, date or time is read as that kind, so "10" is greater than 9, while
    // "10" against "9" compares as text and is less. A text that cannot be read, kinds that do not
    // go together, and a null on either side give unordered, even null against null.
    const struct {
        value left;
        value right;
        std::partial_ordering order;
    } cases[] = {
        {2, number("2.00"), std::partial_ordering::equivalent},
        {number("-0.01"), 0, std::partial_ordering::less},
        {"10", 9, std::partial_ordering::greater},
        {"abc", 9, std::partial_ordering::unordered},
        {"10", "9", std::partial_ordering::less},
        {"张", "李", std::partial_ordering::less}, // by code, unlike zhang and li
        // U+FF01 is below U+1F600 as a code point, though not as UTF-16.
        {"！", "😀", std::partial_ordering::less},
        {march_7, moment, std::partial_ordering::less},
        {"2026-03-08", march_7, std::partial_ordering::greater},
        {"2026-03-07 09:04:05", moment, std::partial_ordering::equivalent},
        {vx::time_of(moment), "09:00", std::partial_ordering::greater},
        {vx::time_of(moment), moment, std::partial_ordering::unordered},
        {march_7, 5, std::partial_ordering::unordered},
        {value(), value(), std::partial_ordering::unordered},
        {value(), 1, std::partial_ordering::unordered},
    };
    for (const auto& test : cases)
        EXPECT_EQ(vx::compare(test.left, test.right), test.order)
            << test.left.text().toStdString() << " against " << test.right.text().toStdString();
}

TEST(column_type, converts_what_fits_and_never_cuts)
{
    // No value in held means that the column refuses; value() means that it takes a null. An empty
    // text stays a text in a char column and becomes null in a decimal or date one. Rounding comes
    // before the check of the length: 999999.995 rounds to 1000000.00, whose seven whole digits
    // are too many for six, while 999999.994 gives 999999.99 and fits.
    const struct {
        value given;
        vx::column_type type;
        std::optional<value> held;
    } cases[] = {
        {"张三", vx::char_type(2), value("张三")},
        {"张三丰", vx::char_type(2), std::nullopt},
        {"𠀀𠀁", vx::char_type(2), value("𠀀𠀁")},
        {number("14.7"), vx::char_type(10), value("14.7")},
        {"", vx::char_type(10), value("")},
        {"", vx::decimal_type(2), value()},
        {"", vx::date_type, value()},
        {value(), vx::long_type, value()},
        {"12.345", vx::decimal_type(2), value(number("12.35"))},
        {"999999.995", vx::decimal_type(2, 6), std::nullopt},
        {"999999.994", vx::decimal_type(2, 6), value(number("999999.99"))},
        {"-0.4", vx::decimal_type(0, 1), value(number("0"))},
        {" 7 ", vx::long_type, value(7)},
        {number("2.5"), vx::long_type, value(3)},
        {"abc", vx::long_type, std::nullopt},
        {"2026-03-07 09:04:05", vx::date_type, value(march_7)},
        {"2026-02-30", vx::date_type, std::nullopt},
        {march_7, vx::datetime_type, value(vx::datetime{march_7})},
        {"09:04:05", vx::time_type, value(vx::time_of(moment))},
        {5, vx::date_type, std::nullopt},
    };
    for (const auto& test : cases) {
        const auto held = vx::convert(test.given, test.type);
        EXPECT_EQ(held, test.held) << test.given.text().toStdString();
        // Equality treats an integer and a decimal of the same number alike, so the kind needs a
        // check of its own. Both sides are tested first because a refusal leaves nothing to
        // dereference.
        if (held && test.held) {
            EXPECT_EQ(held->kind(), test.held->kind()) << test.given.text().toStdString();
        }
    }
}
