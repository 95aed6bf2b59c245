#pragma once

#include "app/charging/receipt.h"
#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/settlement_deletion.h"
#include "app/settlement/settlement_kind.h"
#include "app/settlement/settlement_ledger.h"
#include "charging_books.h"

#include <ostream>
#include <vector>

/// A desk that charges and settles: a book of invoice numbers in use, the charging rules to store and
/// void receipts at the clock's moment, and the settle command's steps without the screens, with the
/// picker answered by the kind's own proposal unless a test names the day, month or year.
class settlement_books : public charging_books {
protected:
    settlement_books();

    /// Charges a receipt now on the next number and answers its header.
    desk::receipt_header charge(std::vector<desk::receipt_line> lines);
    void void_receipt(desk::receipt_header header);

    /// The condition row as the kind's panel opens with it, its proposals checked as typed.
    desk::condition_row proposed_row(const desk::settlement_kind& kind);
    /// The condition row after typing a value into one of its columns; the check must accept it.
    desk::condition_row typed(const desk::settlement_kind& kind, desk::condition_row row,
                              desk::condition_column column, const QString& text);

    /// Runs the settle command on a row: plans, answers the picker with `picked` (its proposal where
    /// empty) and settles.
    desk::settlement_outcome settle(const desk::settlement_kind& kind, const desk::condition_row& row,
                                    const QString& picked = {});

    /// Deletes the latest settlement of a kind as the records list does: guarded, staged and saved.
    desk::deletion_ruling delete_latest(const desk::settlement_kind& kind);

    /// A row of 结帐记录 stored directly; `amount` null for none.
    void store_settlement(const QString& flag, const QString& begin, const QString& end, const QString& first,
                          const QString& last, const char* amount, const QString& begin_flag = {},
                          const QString& end_flag = {});

    /// The books the morning after the day of 28 December 2026 was settled: a receipt of 12.50 charged
    /// at 09:00 on the 29th.
    void settled_the_28th_then_charged_at_nine();

    static QString moment_text(const std::optional<vx::datetime>& moment);
    static vx::datetime at(const char* text);

private:
    int stored_ = 0;
};
