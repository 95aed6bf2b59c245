#pragma once

#include <QString>

#include <string>

namespace robustness {

/// Reads the books in the database file at `path` through a connection of its own, and answers every
/// rule of the books that they break, one a line, with the first rows that break it; nothing where
/// they hold:
///  - SQLite's integrity check passes;
///  - every receipt has as many lines as its payer's name says (see payer_of), and no line lacks its
///    receipt;
///  - the numbers of each book are used once each without a gap: a book in use up to the number before
///    its 当前票号, a closed one (使用完毕) to its end with 当前票号 on the last, a new one not at all;
///    at most one book is in use, and no receipt carries a number outside the books opened;
///  - every settlement is whole: a day holds what its period's lines not voided add up to, a month
///    the sum of its days and a year the sum of its months.
/// A file that cannot be read breaks the first rule.
std::string broken_rules(const QString& path);

/// Every row of every table of the database at `path`, as text, so that two states of the books can be
/// compared; a file that cannot be read has no contents.
QString contents(const QString& path);

} // namespace robustness
