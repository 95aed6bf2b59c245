/*
 * Carries values into SQLite parameters and back out of result columns. Decimals are stored as
 * REAL and dates and times as text, so a date read back takes the same path as any other text. A
 * decimal goes through its written digits in both directions, which keeps binary rounding noise
 * out of it.
 */
#include "runtime/sql/sql_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vx {

namespace {

constexpr int real_places = 6;
constexpr int real_digits = 15; // what a double holds of any decimal

int bind_text(sqlite3_stmt* statement, int index, const QString& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns, as this buffer dies
    // with the function.
    const QByteArray bytes = text.toUtf8();
    return sqlite3_bind_text64(statement, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// The double nearest to the decimal: its text read back, correctly rounded.
double to_double(decimal number)
{
    const QByteArray text = number.text().toLatin1();
    double result = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), result);
    return result;
}

/// A stored REAL as a decimal: rounded to 6 places and to 15 significant digits. Null for what is no
/// number; its text where it is beyond a decimal.
value real_value(double number)
{
    if (!std::isfinite(number))
        return value();
    const double magnitude = std::fabs(number);
    const int whole_digits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // 1234567890123.456 has 13 whole digits, so 2 places remain and it reads 1234567890123.46; 0.1
    // counts as one whole digit, and the 14 places left are clamped to 6.
    const int places = std::clamp(real_digits - whole_digits, 0, real_places);
    // The largest double has 309 whole digits, so its fixed form fits even with a sign.
    std::array<char, 400> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, places);
    const QLatin1StringView digits(text.data(), written.ptr - text.data());
    if (const auto exact = decimal::parse(QString(digits)))
        return value(*exact);
    return value(QString(digits));
}

} // namespace

int bind(sqlite3_stmt* statement, int index, const value& bound)
{
    switch (bound.kind()) {
    case value_kind::null:
        return sqlite3_bind_null(statement, index);
    case value_kind::integer:
        return sqlite3_bind_int64(statement, index, *bound.to_integer());
    case value_kind::decimal:
        return sqlite3_bind_double(statement, index, to_double(*bound.to_decimal()));
    case value_kind::text:
    case value_kind::date:
    case value_kind::time:
    case value_kind::datetime:
        return bind_text(statement, index, bound.text());
    }
    return SQLITE_MISUSE;
}

value column_value(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return real_value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The text must be fetched before its byte count: the fetch may convert the value to
        // UTF-8, and the count then refers to the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return value(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    default:
        return value();
    }
}

} // namespace vx
