/*
 * Reads invoice numbers as integers and steps them on without losing their leading zeros.
 */
#include "app/charging/invoice_number.h"

namespace desk {

std::optional<std::int64_t> invoice_value(QStringView number)
{
    // Ten digits at most keep the value far below the 64-bit limit, so the loop cannot overflow.
    if (number.isEmpty() || number.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar digit : number) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

std::optional<QString> next_invoice_number(QStringView number)
{
    const std::optional<std::int64_t> value = invoice_value(number);
    if (!value)
        return std::nullopt;
    // 9999999999 gives the eleven digits 10000000000, which invoice_value no longer accepts.
    return QString::number(*value + 1).rightJustified(number.size(), u'0');
}

} // namespace desk
