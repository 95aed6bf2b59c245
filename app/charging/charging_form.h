#pragma once

#include "app/charging/receipt.h"
#include "app/common/desk.h"
#include "runtime/data/data_store.h"

namespace desk {

// The charging form as its two stores hold it: the header (dw_fapiao, one row) and the lines
// (dw_shoufeimingxi). The screens show these stores; the rules take what they hold as a receipt.

/// The lines of a new form.
inline constexpr int form_lines = 5;

/// What the form holds: the header's first row and every line.
receipt form_of(const data_store& header, const data_store& lines);

/// A new form on `number`: the header's one row prepared now, to the second, by `cashier` for
/// department 01; five blank lines in which code and quantity can be typed and the price cannot.
void prepare_form(data_store& header, data_store& lines, const QString& number, const QString& cashier);

/// Writes the price list's item `item` into line `row`: code, name, unit, quantity 1 and the price
/// rounded to the fen.
void take_item(data_store& lines, int row, const data_store& prices, int item);

/// Whether a quantity typed into the lines needs the administrator's grant for a refund: zero or less
/// as the line holds it, to the hundredth, so that "0.004", stored as 0, counts as zero. Nothing for a
/// text that is no quantity.
std::optional<bool> needs_refund_grant(const data_store& lines, QStringView typed);

/// Shows on the form what a rule stored of its header: serial number, time and void flag.
void show_stored(data_store& header, const receipt_header& stored);

} // namespace desk
