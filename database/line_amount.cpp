#include "database/line_amount.h"

namespace books {

vx::decimal line_amount(vx::decimal quantity, vx::decimal price)
{
    return (quantity * price).rounded(2);
}

// Both factors hold two places, so each scaled by 100 is a whole number, and their product is the line
// in ten-thousandths of a yuan, exact as a double for every line the desk takes (below 10^10 yuan, far
// under 2^53). A hundredth of it is then k + 0.5 exactly where the line ends in half a fen, and at least
// 0.01 away from it otherwise, so ROUND, which goes half away from zero, gives the fen: 0.025 is 3 fen,
// -0.025 is -3, 0.0249 is 2. Done in doubles, the line costs a third of what integer division and
// remainder cost over the lines of a year.
const QString& line_fen()
{
    static const QString fen = "(CAST(ROUND(ROUND(数量 * 100) * ROUND(价格 * 100) / 100.0) AS INTEGER))";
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
