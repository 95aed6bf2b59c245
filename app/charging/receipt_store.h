#pragma once

#include "app/charging/notice.h"
#include "app/charging/receipt.h"
#include "app/common/desk.h"
#include "runtime/sql/transaction.h"

namespace desk {

// Storing and voiding receipts. Each rule that writes does so in one transaction on its own and
// commits: at the first write that fails, the commit included, everything is rolled back and the
// answer carries that write's notice, so the books hold the whole receipt with its number consumed or
// nothing of it. The form on screen is the caller's and stays as typed either way.

/// Where the header on a form stands against the books.
enum class header_state {
    unstored, ///< no receipt carries its number
    charged,  ///< this very header is stored (its serial number), not voided
    voided,   ///< this very header is stored and voided
    taken,    ///< another receipt carries its number
    unknown,  ///< the books could not be read
};
header_state state_of(transaction& database, const receipt_header& header);

/// Whether a new form offers to void the number on the form before it: the form is not voided, no
/// receipt carries its number, and that number is still the current one of the book in use.
bool offers_void(transaction& database, const receipt_header& header);

/// What stops a charge before the payment: a header stored already (recalled, or left on screen),
/// a form without a number, no line with a code, or a line or a total of ten billion yuan or more,
/// which the books could not add up.
outcome chargeable(transaction& database, const receipt& form);

/// Stores the header, then the lines with a code, then moves the book past the form's number. Once it
/// is committed, `form.header` has its serial number, and the next free second for its time where
/// another header was prepared in the same second. A header prepared at or before the end of the latest
/// settlement is stored at the present moment, so that the next day books it; where the present moment
/// lies there too, the clock is behind the books and the charge is refused. Refuses, writing nothing,
/// what `chargeable` refuses.
outcome charge_receipt(transaction& database, receipt& form);

/// The void command. A stored receipt gets 作废 "1" and nothing else of it changes, whatever the form
/// shows; a form never stored is stored as a voided header without lines, and the book moves past its
/// number; `header` is then the voided one, timed as a charge would be. Refuses a receipt voided already.
outcome void_receipt(transaction& database, receipt_header& header);

/// A new form's offer to void the number never used, accepted: as void_receipt for a form never
/// stored, with the notices of the new form.
outcome void_unused_number(transaction& database, receipt_header& header);

} // namespace desk
