#pragma once

#include <QString>

#include "app/common/desk.h"

namespace desk {

/// The price list's filter for what the cashier typed into a code cell: the items whose 收费代码 or
/// 拼音代码 contains the text anywhere, letters in either case. The text is taken literally: quotes,
/// "%" and "_" match only themselves.
QString items_containing(const QString& typed);

} // namespace desk
