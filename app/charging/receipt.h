#pragma once

#include "app/common/desk.h"
#include "runtime/core/calendar.h"
#include "runtime/core/decimal.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace desk {

/// The header of a receipt (a row of 发票记录) as the form shows it.
struct receipt_header {
    /// 流水编号, which the database gives: known once the header is stored, and what tells this
    /// header from another one that carries the same number.
    std::optional<std::int64_t> serial;
    QString number;     ///< 发票编号
    datetime time{};    ///< 发生时间: the second when the form was prepared
    QString payer;      ///< 姓名
    QString cashier;    ///< 收费人员: the operator's name
    QString department; ///< 科室: a 科室代码
    bool voided = false;
};

/// A line of the form. Only a line with a code is part of the receipt: a blank line, or one with a
/// quantity typed and no code, is neither stored nor summed.
struct receipt_line {
    QString code; ///< 收费代码; empty for a blank line
    std::optional<decimal> quantity;
    std::optional<decimal> price;

    bool counts() const { return !code.trimmed().isEmpty(); }
};

/// A whole receipt: its header and the lines of the form, blank ones included.
struct receipt {
    receipt_header header;
    std::vector<receipt_line> lines;
};

/// The line's amount, quantity × price rounded to the fen (database/line_amount.h); a missing figure
/// counts as 0.
decimal line_amount(const receipt_line& line);

/// The sum of the amounts of the lines that count: what the receipt prints and the books hold.
decimal amount_due(const std::vector<receipt_line>& lines);

} // namespace desk
