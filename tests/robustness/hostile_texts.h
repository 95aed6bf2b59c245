#pragma once

#include <QStringList>

namespace robustness {

/// What a cashier may type or paste into a field: quotes, SQL's wildcards and comments, tabs and line
/// breaks, characters beyond the basic plane (surrogate pairs), invisible ones, and overlong text.
inline const QStringList typed_texts = {
    "O'Brien \"张\" ''",
    "100%",
    "a_b",
    "\\%\\_",
    "制表\t符",
    "换行\n\r\n",
    "𠀀𪚥𝄞😀",
    "\u200b\ufeff\u00a0",
    "'); delete from 发票记录; --",
    QString(5000, u'长'),
};

} // namespace robustness
