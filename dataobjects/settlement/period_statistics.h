#pragma once

#include <QString>

#include "app/common/desk.h"
#include "database/line_amount.h"

namespace desk {

// The charge statistics of a period, which the grid shows and the report prints: one row per charge
// code and price, from one grouped pass over the period's lines, voided receipts left out, in the order
// of code and price. ?1 and ?2 are the start and the end of the period, both included. The quantity is
// added up in hundredths, so that it is exact. A row's amount adds up the amounts of its lines as their
// receipts print them, each rounded to the fen: it is not its price × its quantity, which would lose or
// gain a fen against the receipts, so that the rows add up to what the day books.

inline const QString period_lines =
    "FROM 收费详细记录 WHERE 发生时间 >= ?1 AND 发生时间 <= ?2 AND 作废 = '0' "
    "GROUP BY 收费代码, 价格";
inline const QString period_quantity = "SUM(CAST(ROUND(数量 * 100) AS INTEGER)) / 100.0";
inline const QString period_amount = books::sum_of_lines_in_yuan();

} // namespace desk
