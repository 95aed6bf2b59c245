#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace vx {

/// An exact number: a 64-bit count of units of 10^-places. Rounding is half away from zero.
/// Arithmetic whose whole part does not fit, and division by zero, throw runtime_fault.
class decimal {
public:
    static constexpr int max_places = 12;
    /// The most digits a typed number may have, leading zeros aside. Any two such numbers add and
    /// subtract without overflow, so a figure too long for that is no number at all, never a fault.
    static constexpr int max_digits = 18;

    constexpr decimal() = default;
    constexpr decimal(std::integral auto whole) : units_(whole) {}

    /// from_units(1470, 2) is 14.70.
    static decimal from_units(std::int64_t units, int places);
    /// Reads "12", "-0.5", "+.50" or "3.", with blanks around it. Nothing for other text, for more
    /// than max_places places or for more than max_digits digits.
    static std::optional<decimal> parse(QStringView text);

    decimal rounded(int places) const;
    /// The whole part, cut toward zero.
    std::int64_t truncated() const;
    /// The inverse of from_units, rounding where needed.
    std::int64_t units(int places) const;

    /// Without trailing zeros: "14.7", "0.5", "-3".
    QString text() const;
    /// With exactly that many places: "14.70".
    QString text(int places) const;

    decimal operator-() const;
    friend decimal operator+(decimal left, decimal right);
    friend decimal operator-(decimal left, decimal right);
    friend decimal operator*(decimal left, decimal right);
    /// Rounded to as many places as fit, max_places at most.
    friend decimal operator/(decimal left, decimal right);
    decimal& operator+=(decimal other) { return *this = *this + other; }

    friend std::strong_ordering operator<=>(decimal left, decimal right);
    friend bool operator==(decimal left, decimal right) { return (left <=> right) == 0; }

private:
    std::int64_t units_ = 0;
    int places_ = 0;
};

} // namespace vx
