#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

namespace books {

/// The pinyin code by which a cashier finds a charge item: the upper-case initial of the reading of
/// each Han character, ASCII letters upper-cased and ASCII digits as they are; everything else is
/// left out. "血常规B超" gives "XCGBC". Characters are read as words, as a reader reads them: first the
/// medical words whose reading differs from the general one ("膀胱" PG, "人参" RS), then the longest
/// word of the phrase dictionary, in its most frequent reading ("长度" CD, "调控" TK), and a character
/// that no word takes alone, as medicine reads it where it knows one reading ("身长" SC), else as the
/// transliterator does.
///
/// The dictionary's table is built into the program and indexed on first use. The transliterator
/// takes a tenth of a second to start, so it starts on the first Han character that no word takes,
/// and each character's initial is kept once read.
QString pinyin_code(const QString& text);

/// Gives the connection's statements GETPYCODE(text), which is pinyin_code.
[[nodiscard]] bool define_functions(vx::transaction& database);

} // namespace books
