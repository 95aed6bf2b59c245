#pragma once

#include "app/charging/notice.h"
#include "app/common/desk.h"
#include "runtime/sql/transaction.h"

namespace desk {

// The books of invoice numbers (发票使用情况) as charging draws on them. At most one book is 使用中,
// and its 当前票号 is the number that the next form takes; every statement finds that book by its state.

/// Moves the book in use on once the form numbered `form_number` has been stored, charged or voided:
/// its 当前票号 becomes the next number, or, where that lies beyond 截止编号 (compared as numbers; an end
/// without a value closes the book), the book becomes 使用完毕 and keeps the last number used.
///
/// Runs inside the caller's transaction, under its write lock, and never commits or rolls back. False,
/// having written nothing, where no single book is in use, where `form_number` is not that book's
/// current number (the books were changed, or another desk took the number, while the form was open),
/// or where a statement fails.
[[nodiscard]] bool baocunpiaohao(transaction& database, const QString& form_number);

/// The number for a new form, and why there is none.
struct [[nodiscard]] number_choice {
    QString number;
    std::optional<notice> failure;
};

/// Chooses the number of the next form and commits what that took. Where no book is in use, the 新票
/// book received first is put in use from its 起始编号; a book in use without a current number (put in
/// use by hand) starts from its 起始编号. Numbers that a stored receipt already carries are skipped,
/// the book advancing or closing on the way as at a charge, so that no number is issued twice.
///
/// Fails with the cashier's notice where there is no book left, where the book in use cannot be read
/// (a database error, or more than one book in use: then no further book is opened) or where a write
/// fails; nothing is then kept of the writes, save that a book whose numbers all turned out used stays
/// closed.
number_choice take_form_number(transaction& database);

/// Whether `number` is the current number of the single book in use.
bool is_current_number(transaction& database, const QString& number);

} // namespace desk
