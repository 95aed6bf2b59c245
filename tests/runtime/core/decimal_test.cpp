/*
 * Pins decimal as exact arithmetic on 64-bit units with a number of decimal places: what it
 * parses, how it rounds and divides, when it gives up places, and when it faults. Most operands go
 * through number, which takes typed text. The limits `most` and `least` lie beyond what parse
 * accepts and enter through the constructor or from_units. Faults are caught in
 * expect_arithmetic_fault, which needs the operation as a callable so that it runs inside the try.
 */
#include "runtime/core/decimal.h"
#include "runtime/core/runtime_fault.h"

#include <gtest/gtest.h>

#include <limits>

using vx::decimal;

namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

// A text that does not parse is recorded as a failure and the test goes on with zero.
decimal number(const char* text)
{
    const auto parsed = decimal::parse(QString::fromUtf8(text));
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(decimal());
}

template <class Operation>
void expect_arithmetic_fault(Operation operation)
{
    try {
        (void)operation();
        ADD_FAILURE() << "no fault";
    } catch (const vx::runtime_fault& fault) {
        // Another kind of runtime_fault fails here; an exception of another type passes through to
        // the test framework.
        EXPECT_EQ(fault.code(), vx::fault_code::arithmetic);
    }
}

} // namespace

TEST(decimal, parses_the_forms_people_type)
{
    // Up to twelve places are read, and digits before and after the point share one limit:
    // eighteen nines pass and 10^18 does not, while six digits before the point and twelve after
    // it still fit. Leading zeros do not count. Full-width digits are refused.
    const struct {
        const char* text;
        const char* plain; // nullptr: not a number
    } cases[] = {
        {"12", "12"},
        {"-0.5", "-0.5"},
        {"+.50", "0.5"},
        {"3.", "3"},
        {"  14.70\t", "14.7"},
        {"-0", "0"},
        {"0.000000000001", "0.000000000001"},
        {"999999999999999999", "999999999999999999"},
        {"-999999.999999999999", "-999999.999999999999"},
        {"0000000000000000000000012.5", "12.5"},
        {"1000000000000000000", nullptr},
        {"-99999999999999999.99", nullptr},
        {"9223372036854775807", nullptr},
        {"-9223372036854775808", nullptr},
        {"123456789012345678901234567890", nullptr},
        {"0.0000000000001", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"1.2.3", nullptr},
        {"1,000", nullptr},
        {"1e5", nullptr},
        {"- 1", nullptr},
        {"１２", nullptr},
    };
    for (const auto& test : cases) {
        const auto parsed = decimal::parse(QString::fromUtf8(test.text));
        // No row expects -999, so a text refused by mistake cannot match.
        if (test.plain)
            EXPECT_EQ(parsed.value_or(decimal(-999)).text(), test.plain) << test.text;
        else
            EXPECT_FALSE(parsed) << test.text;
    }
}

TEST(decimal, rounds_half_away_from_zero_without_floating_point)
{
    // 1.005 has no exact binary form and lies just below itself as a double, which would round to
    // 1.00. A negative amount that rounds to nothing loses its sign: -0.004 shows as 0.00.
    const struct {
        const char* given;
        int places;
        const char* shown;
    } cases[] = {
        {"1.005", 2, "1.01"}, {"-1.005", 2, "-1.01"}, {"2.5", 0, "3"},       {"-2.5", 0, "-3"},
        {"0.045", 2, "0.05"}, {"1.0049", 2, "1.00"},  {"-0.004", 2, "0.00"}, {"14.7", 2, "14.70"},
        {"14.7", 0, "15"},    {"3", 2, "3.00"},       {"0.5", 1, "0.5"},     {"999.995", 2, "1000.00"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(number(test.given).text(test.places), test.shown) << test.given;
        // Rounding first and then writing must give the same text as rounding while writing.
        EXPECT_EQ(number(test.given).rounded(test.places).text(test.places), test.shown) << test.given;
    }
    // 14.705 is 1470.5 hundredths, and the half goes away from zero on both sides; truncated,
    // below, drops the fraction instead, so -3.99 gives -3.
    EXPECT_EQ(number("14.705").units(2), 1471);
    EXPECT_EQ(number("-14.705").units(2), -1471);
    EXPECT_EQ(number("14.7").units(3), 14700);
    EXPECT_EQ(number("-3.99").truncated(), -3);
    EXPECT_EQ(decimal::from_units(1470, 2).text(), "14.7");
}

TEST(decimal, sums_are_exact)
{
    decimal total;
    for (int line = 0; line < 1000; ++line)
        total += number("0.1");
    // The sum carries a decimal place and the constant has none, so this also relies on equality
    // by amount.
    EXPECT_EQ(total, decimal(100));
    EXPECT_EQ((number("35.5") - number("100")).text(), "-64.5");
    EXPECT_EQ((number("3") * number("12.50")).text(2), "37.50");
    EXPECT_EQ((number("1.005") * number("1.005")).text(), "1.010025");
    EXPECT_EQ((number("0.05") * number("-0.5")).text(), "-0.025");
}

TEST(decimal, divides_to_as_many_places_as_fit)
{
    // A quotient has at most twelve places and fewer where the units would not fit: 100000000 / 3
    // with twelve would need about 3.3 × 10^19 units, beyond the 9.2 × 10^18 of 64 bits, so it
    // stops at eleven.
    const struct {
        const char* left;
        const char* right;
        const char* quotient;
    } cases[] = {
        {"1", "3", "0.333333333333"},
        {"2", "3", "0.666666666667"},
        {"-2", "3", "-0.666666666667"},
        {"1", "4", "0.25"},
        {"7.5", "-2.5", "-3"},
        {"100000000", "3", "33333333.33333333333"},
        {"999999999999999999", "1", "999999999999999999"},
        {"999999999999999999", "2", "499999999999999999.5"},
        {"1", "0.000000000003", "333333333333.3333333"},
    };
    for (const auto& test : cases)
        EXPECT_EQ((number(test.left) / number(test.right)).text(), test.quotient)
            << test.left << " / " << test.right;
}

// What a cashier types becomes a decimal only where the desk can go on reckoning with it: the
// difference of the longest amounts that read as numbers is still a number, never a fault.
TEST(decimal, any_two_typed_numbers_add_and_subtract)
{
    // Two of the longest numbers add up to just under 2 × 10^18, which still fits. Paired with
    // 0.000000000001 they cannot keep all twelve places, and the sum has to drop places rather
    // than fault. The loops check for the absence of a fault, not the results.
    const char* extremes[] = {"999999999999999999", "-999999999999999999", "0.000000000001",
                              "-999999.999999999999", "35.5"};
    for (const char* left : extremes) {
        for (const char* right : extremes) {
            EXPECT_NO_THROW((void)(number(left) - number(right))) << left << " - " << right;
            EXPECT_NO_THROW((void)(number(left) + number(right))) << left << " + " << right;
            EXPECT_NO_THROW((void)-number(left)) << left;
        }
    }
}

TEST(decimal, places_give_way_to_the_whole_part)
{
    // Rounded once from the exact result: step by step, .545 would become .55 and then .6.
    EXPECT_EQ((decimal::from_units(most, 1) + decimal::from_units(-155, 3)).text(), "922337203685477580.5");
    // The exact product is 926026552500219490.32. Even one place would need about 9.26 × 10^18
    // units, just over the limit of 9.22 × 10^18, so none is left.
    EXPECT_EQ((decimal(most / 100) * number("10.04")).text(), "926026552500219490");
}

TEST(decimal, overflow_and_division_by_zero_are_faults)
{
    // Whole numbers have no places left to give up, so going past the range by one is already a
    // fault.
    expect_arithmetic_fault([] { return decimal(most) + decimal(1); });
    expect_arithmetic_fault([] { return decimal(least) - decimal(1); });
    expect_arithmetic_fault([] { return decimal(most) * decimal(2); });
    // The lowest 64-bit value has no positive counterpart.
    expect_arithmetic_fault([] { return -decimal(least); });
    expect_arithmetic_fault([] { return decimal(1) / decimal(); });
    expect_arithmetic_fault([] { return decimal(most) / number("0.5"); });
    // Counting in tenths would multiply the largest value by ten.
    expect_arithmetic_fault([] { return decimal(most).units(1); });
    expect_arithmetic_fault([] { return decimal::from_units(1, decimal::max_places + 1); });
}

TEST(decimal, compares_by_amount_whatever_the_places)
{
    EXPECT_EQ(decimal::from_units(150, 2), decimal::from_units(15, 1));
    EXPECT_LT(decimal::from_units(-1, 12), decimal());
    // The largest unit count at twelve places is 9223372.036854775807, just above the whole
    // number.
    EXPECT_GT(decimal::from_units(most, 12), decimal(9223372));
    // Bringing the left side to twelve places would overflow, yet the comparison must still
    // answer.
    EXPECT_LT(decimal(least), decimal::from_units(least, 12));
}
