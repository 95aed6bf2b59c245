#include "database/line_amount.h"

namespace books {

vx::decimal line_amount(vx::decimal quantity, vx::decimal price)
{
    return (quantity * price).rounded(2);
}

// Both factors hold two places, so their product in ten-thousandths of a yuan is a whole number.
// Integer division and remainder keep the sign of the dividend, so a remainder of 50 or more (-50 or
// less) carries one fen away from zero: 250 ten-thousandths are 3 fen, -250 are -3, 249 are 2.
const QString& line_fen()
{
    static const QString product =
        "(CAST(ROUND(数量 * 100) AS INTEGER) * CAST(ROUND(价格 * 100) AS INTEGER))";
    static const QString fen = "(" + product + " / 100 + " + product + " % 100 / 50)";
    return fen;
}

QString in_yuan(const QString& fen)
{
    return fen + " / 100.0";
}

const QString& sum_of_lines_in_yuan()
{
    static const QString yuan = in_yuan("SUM" + line_fen());
    return yuan;
}

const QString& line_amount_expression()
{
    static const QString expression = "round(数量 * 价格, 2)";
    return expression;
}

} // namespace books
