#pragma once

#include "app/charging/notice.h"
#include "app/common/desk.h"
#include "runtime/paint/printing.h"
#include "runtime/sql/transaction.h"

namespace desk {

/// Fills `receipt` with the stored receipt numbered `number` as it prints (rp_piaoju, its amount in
/// capital numerals in heji2). Answers 1 where filled, 0 where the books hold no single receipt of that
/// number, and -1 where reading it or setting the words failed.
[[nodiscard]] int fill_receipt(transaction& database, const QString& number, data_store& receipt);

/// Prints the stored receipt numbered `number` onto the next form (rp_piaoju on 280 × 118 mm), with
/// the amount in capital numerals beside the figures. Prints nothing, and answers so, where the books
/// hold no single receipt of that number. A print that fails, the read of the receipt included,
/// answers the notice that the receipt is stored and can be printed again; `printed_to` then stays
/// empty.
struct [[nodiscard]] receipt_printout {
    std::optional<notice> failure;
    /// The printer, or the PDF written.
    QString printed_to;
};
receipt_printout print_receipt(transaction& database, const QString& number,
                               const print_destination& destination = default_destination());

} // namespace desk
