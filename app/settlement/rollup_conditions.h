#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/ledger_lookup.h"
#include "app/settlement/settlement_kind.h"
#include "runtime/sql/transaction.h"

namespace desk {

// The conditions of a monthly or yearly settlement: a range of the lower kind's settlements (days for a
// month, months for a year) that follows the range of the latest roll-up of its kind. These only read.

/// The first and the last day (month) of the lower kind after the range of the latest roll-up, the last
/// one that a range may close on (a December for a year); both empty where there is no roll-up yet or
/// nothing after it, and the operator types the range; the end alone empty where nothing after the
/// range may close it yet.
struct [[nodiscard]] rollup_proposal {
    std::optional<date> begin;
    std::optional<date> end;
    bool failed = false;
};

rollup_proposal propose_rollup(transaction& books, const settlement_kind& kind);

/// Checks a typed start or end (`typed` a date, or for months also "YYYY-MM") against the lower kind's
/// settlements and the ranges of the roll-ups of the kind, and fills in the invoice number that the
/// first (last) lower settlement at or after the start (at or before the end) begins (ends) with. A start
/// may equal the end. A start or end that leaves a lower settlement out of every roll-up is refused (see
/// left_outside), and so is an end that the kind does not close a range on: a year ends with a December.
condition_check check_rollup(transaction& books, const settlement_kind& kind, const condition_row& row,
                             condition_column column, QStringView typed);

/// The refusal of a range's start or end (`bound`, as a lower flag) that would leave a settlement of the
/// lower kind out of every roll-up: a start after the first lower settlement that follows the latest
/// roll-up's range (the first of all before the first roll-up), or an end after the latest lower
/// settlement. Nothing where it leaves none out. Checked as typed and again when settling.
lookup<QString> left_outside(transaction& books, const settlement_kind& kind, condition_column bound,
                             const QString& flag);

} // namespace desk
