#pragma once

#include "app/common/desk.h"
#include "runtime/core/calendar.h"
#include "runtime/data/data_store.h"
#include "runtime/paint/printing.h"
#include "runtime/sql/transaction.h"

namespace desk {

/// What the settlement report of a period shows besides its charge statistics.
struct settlement_report {
    datetime begin{};
    datetime end{};
    QString begin_number;
    QString end_number;
    /// 填报人: the operator who prints it, also on a reprint.
    QString filled_in_by;
    QString title;
};

/// Retrieves rp_tongjibiao_group into `report` and sets its title and its count of voided receipts,
/// which it states also for a period without lines. False where a statement failed; the report is then
/// not to be printed.
[[nodiscard]] bool prepare_settlement_report(data_store& report, transaction& books,
                                             const settlement_report& shown);

/// The one way the desk prints a settlement report, after a settlement and on a reprint: retrieves it,
/// asks `question`, and on 是 prints it on its paper without a print dialog. A report that cannot be
/// retrieved or printed is reported as such; whatever was settled stays settled.
void print_settlement_report(transaction& books, const settlement_report& shown, const QString& question,
                             const print_destination& destination = default_destination());

} // namespace desk
