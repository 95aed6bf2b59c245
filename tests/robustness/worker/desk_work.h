#pragma once

#include "app/charging/receipt.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/settlement_kind.h"
#include "app/settlement/settlement_ledger.h"
#include "runtime/sql/transaction.h"

#include <optional>

namespace robustness {

/// The payer of a receipt of `lines` lines, "受检人3项": the books tell from it how many lines each
/// receipt has to have, whatever is typed after it.
QString payer_of(int lines);

/// Lines of the charge items XCG, GGN and XDT with quantities and prices that make fen add up.
desk::receipt_line line_of(int index);

/// The desk's work through its rules alone, on the books of `books` at the moment of the replaceable
/// clock: what the worker repeats and the fault tests strike. Each call answers whether the rule went
/// through; a form or a settlement that could not be stored is kept by the caller for another try.
class desk_work {
public:
    explicit desk_work(vx::transaction& books) : books_(books) {}

    /// A new form on the next number with `lines` lines, as the cashier has typed it. Nothing where no
    /// number could be taken.
    std::optional<desk::receipt> new_form(int lines);
    [[nodiscard]] bool charge(desk::receipt& form);
    /// Voids a stored receipt, or stores a form never charged as voided.
    [[nodiscard]] bool void_receipt(desk::receipt_header& header);
    /// A new form's offer to void its unused number, accepted.
    [[nodiscard]] bool void_unused(desk::receipt_header& header);

    /// What the settle command books: the conditions and the flag the picker is answered with.
    struct settling {
        desk::condition_row row;
        QString flag;
    };
    /// The settlement the kind proposes now: a day's from the first receipt it has not settled to the
    /// present moment, a roll-up's over the lower settlements after its latest one (all of them the
    /// first time), flagged by the kind's own proposal. Nothing where there is nothing to settle, or
    /// where a roll-up's period is not yet over.
    std::optional<settling> plan(const desk::settlement_kind& kind);
    /// The row stored, where the settlement went through.
    [[nodiscard]] std::optional<desk::settlement_row> settle(const desk::settlement_kind& kind,
                                                             const settling& planned);

    [[nodiscard]] bool back_up();

private:
    std::optional<desk::condition_row> daily_row();
    std::optional<desk::condition_row> rollup_row(const desk::settlement_kind& kind);

    vx::transaction& books_;
};

} // namespace robustness
