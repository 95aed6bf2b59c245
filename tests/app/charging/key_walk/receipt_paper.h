#pragma once

#include "tests/app/charging/key_walk/books_record.h"

#include <QString>

namespace desk::walk {

/// How the printed receipt in the PDF `pdf` differs from what the walk expects of it, or empty: the
/// payer on the receipt and on its stub, the amount in figures on all five parts, and the amount in
/// words. A blank in the payer's name is not looked for, as the PDF's reader splits words at it.
QString paper_differences(const QString& pdf, const walk_receipt& expected);

} // namespace desk::walk
