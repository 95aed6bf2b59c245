#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/ledger_lookup.h"
#include "runtime/sql/transaction.h"

namespace desk {

// The daily settlement's conditions: a period of receipts, given by time or by invoice number, that
// starts after the latest daily settlement. These only read; voided receipts count like any other,
// since their numbers were used up all the same.

/// The panel's first proposal, made anew whenever the way of settling is switched or a deletion is saved.
struct [[nodiscard]] daily_proposal {
    enum class outcome {
        first_use, ///< no daily settlement yet: the operator types the period; `notice` says so
        proposed,  ///< from the first receipt after the latest daily settlement to the present moment
        failed,
    };
    enum outcome outcome = outcome::failed;
    QString notice;
    condition_row row;
};

/// A proposal whose start has no receipt after the latest settlement leaves `begin` empty and both
/// numbers the empty text; the end is always the present moment.
daily_proposal propose_daily(transaction& books);

/// The number of the receipt at one end of a period, ends included: for its start (`bound` begin) the
/// first receipt at or after `at` that is not after `other`, for its end the last at or before `at` that
/// is not before `other`. An other end not known yet bounds nothing.
lookup<QString> number_at(transaction& books, condition_column bound, datetime at,
                          std::optional<datetime> other);

/// The first receipt after the end of every stored settlement that lies before `begin`; nothing where
/// none does, or where nothing is settled yet.
lookup<datetime> first_unsettled_receipt_before(transaction& books, datetime begin);

/// Checks a typed start or end time or invoice number (`typed` as the field's text) against the
/// receipts and, where it fits, fills in its counterpart: the number of a time, the time of a number.
/// Starts must be earlier than ends, strictly, and a period holds a receipt: a start after the last
/// receipt up to the end, or an end before the first receipt from the start, would make the end number
/// name a receipt before the start number's. An end may not lie after the present moment, which would
/// take in receipts still to come.
condition_check check_daily(transaction& books, const condition_row& row, condition_column column,
                            QStringView typed);

} // namespace desk
