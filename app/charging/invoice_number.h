#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "app/common/desk.h"

namespace desk {

/// The value of an invoice number: 1 to 10 decimal digits, leading zeros allowed. Nothing for any other
/// text, the empty one included.
std::optional<std::int64_t> invoice_value(QStringView number);

/// The number after `number` on the same book: one more, left-padded with "0" to the same length and
/// one digit longer only where the value needs it (0099 gives 0100, 999 gives 1000). Nothing where
/// `number` is no invoice number.
std::optional<QString> next_invoice_number(QStringView number);

} // namespace desk
