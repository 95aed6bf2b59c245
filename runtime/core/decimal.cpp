/*
 * Does exact decimal arithmetic on 64-bit counts of units, with 128-bit integers for the steps
 * between. Operators bring both sides to common units, work out the result in the wide type and
 * pass it to fitted, which rounds it back into 64 bits or throws. Places stay within 0 to
 * max_places, which bounds the powers of ten and so keeps the wide steps from overflowing.
 */
#include "runtime/core/decimal.h"

#include "runtime/core/runtime_fault.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

// Every intermediate fits: two 64-bit counts multiplied, or one scaled by 10^24.
__extension__ typedef __int128 wide;

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

wide power_of_ten(int exponent)
{
    wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

wide magnitude(wide units)
{
    // Negating in the wide type also works for the least 64-bit number, which has no positive
    // counterpart in 64 bits.
    return units < 0 ? -units : units;
}

bool fits(wide units)
{
    return units >= least && units <= most;
}

[[noreturn]] void overflow(const char* what)
{
    throw runtime_fault(fault_code::arithmetic, what);
}

void check_places(int places)
{
    if (places < 0 || places > decimal::max_places)
        throw runtime_fault(fault_code::arithmetic, "decimal places out of range");
}

/// Drops that many places, half away from zero.
wide round_off(wide units, int drop)
{
    if (drop <= 0)
        return units;
    const wide power = power_of_ten(drop);
    wide kept = units / power;
    // Twice the dropped part is compared with the power, which avoids fractions. 1470 units less
    // two places: 70 * 2 = 140 >= 100, so 14 becomes 15; -1470 becomes -15.
    if (2 * magnitude(units % power) >= power)
        kept += units < 0 ? -1 : 1;
    return kept;
}

wide scaled(std::int64_t units, int from, int to)
{
    // Expects to >= from: with a negative difference the power is 1 and nothing is scaled.
    return wide(units) * power_of_ten(to - from);
}

QString digits(wide units, int places)
{
    QString text = QString::number(static_cast<unsigned long long>(magnitude(units)));
    if (places > 0) {
        // Zeros in front make room for a digit before the point: 5 units with two places become
        // "005", then "0.05".
        if (text.size() <= places)
            text = QString(places + 1 - text.size(), u'0') + text;
        text.insert(text.size() - places, u'.');
    }
    // The sign comes from the units after rounding, so -0.004 shown with two places is "0.00",
    // without a minus.
    return units < 0 ? u'-' + text : text;
}

/// The exact result of an operation, rounded to as many places as its whole part leaves room for.
decimal fitted(wide units, int places)
{
    // Tries the most places first and gives them up one by one: 10^20 units at 12 places are too
    // many, and so are 10^19 at 11, but 10^18 at 10 places fit. Each try rounds the exact units
    // anew, since rounding an already rounded number could go wrong at a half.
    for (int kept = std::min(places, decimal::max_places); kept >= 0; --kept) {
        const wide candidate = round_off(units, places - kept);
        if (fits(candidate))
            return decimal::from_units(static_cast<std::int64_t>(candidate), kept);
    }
    overflow("decimal overflow");
}

} // namespace

decimal decimal::from_units(std::int64_t units, int places)
{
    check_places(places);
    decimal result;
    result.units_ = units;
    result.places_ = places;
    return result;
}

std::optional<decimal> decimal::parse(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    wide units = 0;
    int count = 0;
    // -1 means that no point has been seen. A second point falls through to the digit test and is
    // refused there.
    int places = -1;
    for (const QChar character : text) {
        if (character == u'.' && places < 0) {
            places = 0;
            continue;
        }
        if (character < u'0' || character > u'9')
            return std::nullopt;
        units = units * 10 + (character.unicode() - u'0');
        ++count;
        if (places >= 0)
            ++places;
        // Tested after each digit, so the units cannot outgrow the wide type however long the text
        // is. Leading zeros leave the units at 0 and do not count toward max_digits, but zeros
        // after the point count as places.
        if (units >= power_of_ten(max_digits) || places > max_places)
            return std::nullopt;
    }
    // Refuses text without a digit, such as "", "-" or ".".
    if (count == 0)
        return std::nullopt;
    if (negative)
        units = -units;
    return from_units(static_cast<std::int64_t>(units), std::max(places, 0));
}

decimal decimal::rounded(int places) const
{
    // Asking for more places than the number has changes nothing, and a negative count is taken as
    // 0.
    places = std::clamp(places, 0, places_);
    return from_units(static_cast<std::int64_t>(round_off(units_, places_ - places)), places);
}

std::int64_t decimal::truncated() const
{
    // Integer division cuts toward zero: -1.9 gives -1.
    return static_cast<std::int64_t>(units_ / power_of_ten(places_));
}

std::int64_t decimal::units(int places) const
{
    check_places(places);
    // Unlike rounded, this may add places, which can overflow: 14.7 with two places is 147 * 10 =
    // 1470 units, but a count near the 64-bit limit has no room for that and throws.
    const wide result =
        places >= places_ ? scaled(units_, places_, places) : round_off(units_, places_ - places);
    if (!fits(result))
        overflow("decimal overflow");
    return static_cast<std::int64_t>(result);
}

QString decimal::text() const
{
    int places = places_;
    wide units = units_;
    while (places > 0 && units % 10 == 0) {
        units /= 10;
        --places;
    }
    return digits(units, places);
}

QString decimal::text(int places) const
{
    places = std::max(places, 0);
    if (places <= places_)
        return digits(round_off(units_, places_ - places), places);
    // Missing zeros are added to the text, not to the units, so this cannot overflow and may go
    // beyond max_places. 14.7 with three places is "14.7" and "00"; a whole number needs its point
    // first.
    QString text = digits(units_, places_);
    if (places_ == 0)
        text += u'.';
    return text + QString(places - places_, u'0');
}

decimal decimal::operator-() const
{
    // The least 64-bit count has no positive counterpart, and negating it would be undefined.
    if (units_ == least)
        overflow("decimal overflow");
    return from_units(-units_, places_);
}

decimal operator+(decimal left, decimal right)
{
    // The side with fewer places is scaled up, so the sum is exact before fitted rounds it.
    const int places = std::max(left.places_, right.places_);
    return fitted(scaled(left.units_, left.places_, places) + scaled(right.units_, right.places_, places),
                  places);
}

decimal operator-(decimal left, decimal right)
{
    const int places = std::max(left.places_, right.places_);
    return fitted(scaled(left.units_, left.places_, places) - scaled(right.units_, right.places_, places),
                  places);
}

decimal operator*(decimal left, decimal right)
{
    // Places add up, to 24 at most: 1.5 * 0.25 is 15 * 25 = 375 units at 3 places, or 0.375.
    return fitted(wide(left.units_) * right.units_, left.places_ + right.places_);
}

decimal operator/(decimal left, decimal right)
{
    if (right.units_ == 0)
        throw runtime_fault(fault_code::arithmetic, "decimal division by zero");
    // Long division to one place beyond max_places. The digits that rounding drops decide it alone,
    // whatever the remainder, so rounding to fewer places where the whole part needs them is exact.
    const wide numerator = magnitude(left.units_) * power_of_ten(right.places_);
    // Each side is scaled by the other's places, which leaves a division of whole numbers: 1.5 /
    // 0.25 is 15 * 100 over 25 * 10, or 6.
    const wide denominator = magnitude(right.units_) * power_of_ten(left.places_);
    wide quotient = numerator / denominator;
    wide remainder = numerator % denominator;
    // Must come before the loop: it limits the whole part to 64 bits, so that 13 more digits still
    // fit the wide type.
    if (quotient > most)
        overflow("decimal overflow");
    // Runs max_places + 1 times. For 1 / 3 the quotient grows from 0 to thirteen 3s, and fitted
    // drops the last one.
    for (int place = 0; place <= decimal::max_places; ++place) {
        remainder *= 10;
        quotient = quotient * 10 + remainder / denominator;
        remainder %= denominator;
    }
    const bool negative = (left.units_ < 0) != (right.units_ < 0);
    decimal result = fitted(negative ? -quotient : quotient, decimal::max_places + 1);
    // Division works to a fixed number of places, so the zeros at the end are taken off: 10 / 4 is
    // kept as 25 units at one place. A zero result ends with no places.
    while (result.places_ > 0 && result.units_ % 10 == 0) {
        result.units_ /= 10;
        --result.places_;
    }
    return result;
}

std::strong_ordering operator<=>(decimal left, decimal right)
{
    // Compares by value, so 1.5 and 1.50 are equal although their units and places differ.
    const int places = std::max(left.places_, right.places_);
    return scaled(left.units_, left.places_, places) <=> scaled(right.units_, right.places_, places);
}

} // namespace vx
