#pragma once

#include "app/common/desk.h"
#include "runtime/core/calendar.h"
#include "runtime/sql/transaction.h"

namespace desk {

// The browser's look-ups, which tie each end of a period to a receipt. Charged and voided receipts
// count alike.

/// A receipt that a look-up found: its number and when its form was prepared.
struct [[nodiscard]] receipt_found {
    sql_code code = sql_code::error; ///< not_found where no receipt qualifies
    QString number;
    datetime time{};

    bool found() const { return code == sql_code::ok; }
};

/// The receipt numbered `number`.
receipt_found receipt_numbered(transaction& database, const QString& number);
/// The first receipt prepared at `from` or later.
receipt_found first_receipt_from(transaction& database, datetime from);
/// The last receipt prepared at `until` or earlier.
receipt_found last_receipt_until(transaction& database, datetime until);

} // namespace desk
