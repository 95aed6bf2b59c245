#pragma once

#include "runtime/core/decimal.h"

#include <QString>

namespace books {

// A line's amount is its quantity × price rounded to the fen once, half away from zero, as prices are.
// Every total of the desk (the form, the receipt, the browser, the grids, the reports, the settlements)
// adds these rounded amounts and nothing else, so that what is printed adds up to what is booked, to the
// fen. The rule is worked out in three places — in C++, in the books' SQL and in the item lines as the
// cashier types — and each takes it from here. Quantity and price are stored as they are, to two places
// each.

/// 2.5 × 0.01 is 0.03, and -2.5 × 0.01 is -0.03.
vx::decimal line_amount(vx::decimal quantity, vx::decimal price);

/// SQL over the 数量 and 价格 of a row of 收费记录 (or of a view that passes them on): the line's amount as
/// a whole number of fen, so that a sum of it is exact. Plain SQL that any tool runs.
const QString& line_fen();

/// SQL: an amount of whole fen, such as line_fen or a sum of it, in yuan.
QString in_yuan(const QString& fen);

/// SQL: the sum of line_fen over the rows of a query, in yuan; null where there are no rows.
const QString& sum_of_lines_in_yuan();

/// The line's amount in a data window's expression over its columns 数量 and 价格.
const QString& line_amount_expression();

} // namespace books
