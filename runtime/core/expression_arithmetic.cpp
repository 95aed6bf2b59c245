/*
 * Carries out arithmetic, comparison and truth tests on values, with null as the answer where
 * there is no result. Operands are first reduced to a 64-bit integer or a decimal; two integers
 * stay in checked integer arithmetic except for division, and other pairs go through decimal.
 * Faults thrown by decimal operations are caught here and turned into null, so callers need no
 * handling of their own.
 */
#include "runtime/core/expression_arithmetic.h"

#include "runtime/core/runtime_fault.h"

namespace vx::expr {

namespace {

using number = std::variant<std::int64_t, decimal>;

/// A text that holds a number counts as that number.
std::optional<number> number_of(const value& operand)
{
    switch (operand.kind()) {
    case value_kind::integer:
        return *operand.to_integer();
    case value_kind::decimal:
    case value_kind::text:
        // A text becomes a decimal even when it holds a whole number, so "5" - 2 is worked out in
        // decimals. Dates and times take the default branch and are no numbers.
        if (const auto exact = operand.to_decimal())
            return *exact;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

decimal as_decimal(const number& operand)
{
    return std::visit([](auto n) { return decimal(n); }, operand);
}

value integer_step(arithmetic step, std::int64_t left, std::int64_t right)
{
    // The builtins report overflow instead of leaving it undefined, so the largest 64-bit integer
    // plus 1 gives null.
    std::int64_t result = 0;
    bool overflow = false;
    switch (step) {
    case arithmetic::add:
        overflow = __builtin_add_overflow(left, right, &result);
        break;
    case arithmetic::subtract:
        overflow = __builtin_sub_overflow(left, right, &result);
        break;
    case arithmetic::multiply:
        overflow = __builtin_mul_overflow(left, right, &result);
        break;
    case arithmetic::divide:
        // apply sends division to decimal_step, so that 1 / 2 does not lose its fraction.
        return {};
    }
    return overflow ? value() : value(result);
}

value decimal_step(arithmetic step, decimal left, decimal right)
{
    try {
        switch (step) {
        case arithmetic::add:
            return left + right;
        case arithmetic::subtract:
            return left - right;
        case arithmetic::multiply:
            return left * right;
        case arithmetic::divide:
            if (right == decimal(0))
                return {};
            return left / right;
        }
    } catch (const runtime_fault&) {
        // Too large for a decimal: the expression cannot be worked out.
    }
    return {};
}

/// The fewest places that hold both exactly.
int common_places(decimal a, decimal b)
{
    int places = 0;
    // For 1.5 and 0.25 the loop stops at 2, the first count at which rounding changes neither.
    while (places < decimal::max_places && (a.rounded(places) != a || b.rounded(places) != b))
        ++places;
    return places;
}

} // namespace

value apply(arithmetic step, const value& left, const value& right)
{
    // Null is tested before joining, so null + "a" is null and not "a".
    if (left.is_null() || right.is_null())
        return {};
    // One text is enough to join: "1" + 2 gives "12". For the other operators a text has to hold a
    // number.
    if (step == arithmetic::add && (left.kind() == value_kind::text || right.kind() == value_kind::text))
        return left.text() + right.text();
    const auto a = number_of(left);
    const auto b = number_of(right);
    if (!a || !b)
        return {};
    if (step != arithmetic::divide && std::holds_alternative<std::int64_t>(*a) &&
        std::holds_alternative<std::int64_t>(*b))
        return integer_step(step, std::get<std::int64_t>(*a), std::get<std::int64_t>(*b));
    return decimal_step(step, as_decimal(*a), as_decimal(*b));
}

value negative(const value& operand)
{
    const auto n = number_of(operand);
    if (!n)
        return {};
    // Subtracting from 0 takes the overflow check along: the smallest 64-bit integer has no
    // positive counterpart and gives null.
    if (const auto* whole = std::get_if<std::int64_t>(&*n))
        return integer_step(arithmetic::subtract, 0, *whole);
    return decimal_step(arithmetic::subtract, decimal(0), std::get<decimal>(*n));
}

value remainder(const value& dividend, const value& divisor)
{
    const auto a = number_of(dividend);
    const auto b = number_of(divisor);
    if (!a || !b)
        return {};
    if (std::holds_alternative<std::int64_t>(*a) && std::holds_alternative<std::int64_t>(*b)) {
        const std::int64_t left = std::get<std::int64_t>(*a);
        const std::int64_t right = std::get<std::int64_t>(*b);
        if (right == 0)
            return {};
        // The smallest integer % -1 overflows in C++, though a remainder by -1 is 0 for every
        // integer. Otherwise % cuts toward zero: -7 and 3 give -1.
        return right == -1 ? 0 : left % right;
    }
    const decimal left = as_decimal(*a);
    const decimal right = as_decimal(*b);
    if (right == decimal(0))
        return {};
    // Both as whole counts of one unit, so that the remainder is exact; too many such units for a
    // decimal, and it cannot be worked out.
    try {
        // 5.5 and 0.75 need 2 places: 550 % 75 is 25 units, which is 0.25. The guard against -1 is
        // needed here as well.
        const int places = common_places(left, right);
        const std::int64_t units = right.units(places);
        return decimal::from_units(units == -1 ? 0 : left.units(places) % units, places);
    } catch (const runtime_fault&) {
        return {};
    }
}

value compare_by(comparison test, const value& left, const value& right)
{
    const std::partial_ordering order = compare(left, right);
    // Unordered operands give null for every test, "<>" included, so a comparison with null is
    // neither true nor false.
    if (order == std::partial_ordering::unordered)
        return {};
    switch (test) {
    case comparison::equal:
        return order == 0 ? 1 : 0;
    case comparison::not_equal:
        return order != 0 ? 1 : 0;
    case comparison::less:
        return order < 0 ? 1 : 0;
    case comparison::less_equal:
        return order <= 0 ? 1 : 0;
    case comparison::greater:
        return order > 0 ? 1 : 0;
    case comparison::greater_equal:
        return order >= 0 ? 1 : 0;
    }
    return {};
}

std::optional<bool> truth(const value& tested)
{
    const auto n = number_of(tested);
    if (!n)
        return std::nullopt;
    // Zero is built in the type of the number held, so integers and decimals are each compared
    // with their own kind.
    return std::visit([](auto amount) { return amount != decltype(amount)(0); }, *n);
}

value truth_value(std::optional<bool> truth)
{
    if (!truth)
        return {};
    return *truth ? 1 : 0;
}

} // namespace vx::expr
