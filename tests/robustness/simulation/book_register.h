#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace robustness {

/// The books of invoice numbers as the register (发票使用情况) holds them, read with plain selects, and
/// what the desk must make of them: which number it gives next, and that no number of a book is lost.
/// It knows of the receipts only what the caller tells it: whether a number is on a stored header.
class book_register {
public:
    using on_a_header = std::function<bool(const QString& number)>;

    /// Rereads the row of `rowid`, which a write touched.
    void reread(vx::transaction& books, std::int64_t rowid);

    /// A used-up book has every number on a stored header; the book in use every number below its
    /// current one. Checked over the rows reread since the last check; the rule broken and how.
    std::optional<std::pair<std::string, QString>> check(const on_a_header& used);

    /// The number that the next form takes: the current one of the book in use, or the first of the new
    /// book received first where none is in use, past every number a header carries, books closing on
    /// the way. Nothing where no book is left or more than one is in use.
    std::optional<QString> next_number(const on_a_header& used) const;

    /// The current number of the one book in use: the number that a form in hand must carry to be
    /// stored. Nothing where no book, or more than one, is in use.
    std::optional<QString> current_number() const;

    /// The number after `number`, as wide as it is, or one digit wider after a run of nines.
    static QString following(const QString& number);

private:
    struct book {
        QString received, first, last, current, state;
    };
    std::map<std::int64_t, book> books_;
    std::map<std::int64_t, bool> touched_;
    // The books in use, and the new ones by the moment they were received, to find the next number
    // without reading every book.
    std::set<std::int64_t> in_use_;
    std::map<QString, std::int64_t> fresh_;
};

} // namespace robustness
