#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

namespace books {

/// The pinyin code by which a cashier finds a charge item: the upper-case initial of the reading of
/// each Han character, ASCII letters upper-cased and ASCII digits as they are; everything else is
/// left out. "血常规B超" gives "XCGBC". A few medical words whose everyday reading differs from the
/// general one ("膀胱" PG, "人参" RS) are read as medicine reads them.
///
/// The transliterator takes a tenth of a second to start, so it starts on the first Han character
/// and each character's initial is kept once read.
QString pinyin_code(const QString& text);

/// Gives the connection's statements GETPYCODE(text), which is pinyin_code.
[[nodiscard]] bool define_functions(vx::transaction& database);

} // namespace books
