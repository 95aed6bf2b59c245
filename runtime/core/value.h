#pragma once

#include "runtime/core/calendar.h"
#include "runtime/core/decimal.h"

#include <QString>

#include <variant>

namespace vx {

enum class value_kind { null, text, integer, decimal, date, time, datetime };

/// What a cell, an argument or an expression holds. The empty text is a text, not null.
class value {
public:
    value() = default;
    value(QString text) : held_(std::move(text)) {}
    value(const char* text) : held_(QString(text)) {}
    value(std::integral auto number) : held_(static_cast<std::int64_t>(number)) {}
    value(decimal number) : held_(number) {}
    value(date day) : held_(day) {}
    value(time_of_day time) : held_(time) {}
    value(datetime moment) : held_(moment) {}
    template <class T>
    value(const std::optional<T>& maybe) : value(maybe ? value(*maybe) : value())
    {
    }

    value_kind kind() const { return static_cast<value_kind>(held_.index()); }
    bool is_null() const { return kind() == value_kind::null; }

    /// The plain form: numbers without trailing zeros, times as in the database, null as "".
    QString text() const;

    // Each also reads a text of the right form. Nothing for null and for what is no such thing.
    std::optional<std::int64_t> to_integer() const; ///< cuts a fraction off
    std::optional<decimal> to_decimal() const;
    std::optional<date> to_date() const;         ///< the day of a date-time
    std::optional<time_of_day> to_time() const;  ///< the time of a date-time
    std::optional<datetime> to_datetime() const; ///< the midnight of a date

    /// Sameness, not SQL's equality: null equals null, 2 equals 2.00, and no text equals a number.
    friend bool operator==(const value& left, const value& right);

private:
    std::variant<std::monostate, QString, std::int64_t, decimal, date, time_of_day, datetime> held_;
};

/// Numbers by amount, dates and times by time, texts by code point; a text beside another kind is
/// read as that kind. Unordered where one side is null or the two cannot be compared.
std::partial_ordering compare(const value& left, const value& right);

} // namespace vx
