#pragma once

#include <QString>

namespace desk {

/// The filter of the function list for the signed-in operator's right: a row stays where its rights
/// field `bz` holds the right, so "01" sees every row and "02" the cashier's. A right that is not two
/// digits (an empty one among them) sees no row, and no text of the operator's reaches the expression.
QString function_list_filter(const QString& right);

} // namespace desk
