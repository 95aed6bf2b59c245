#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace desk::walk {

/// The walk's own record of the books of invoice numbers it registered: which number the next form
/// must take, counted from the books' ranges and from the numbers used since (each charge and each
/// number voided before use takes one), and how the register must stand then. It reads the register
/// with its own statement, none of the desk's.
class number_books {
public:
    /// A book as the register received it, after the ones before it; numbers are digit strings of
    /// one length.
    void received(const QString& first, const QString& last);
    /// The number the next form must take; empty once every book is used up.
    QString next() const;
    /// The next number was used.
    void used();

    /// How the register differs from the record, or empty: books before the one in use used up at
    /// their last number, the one in use at the next number, the ones after it new.
    QString differences() const;

private:
    struct book {
        std::int64_t first;
        std::int64_t last;
        qsizetype width;
    };
    QString spelled(std::int64_t number, const book& in) const;
    std::vector<book> books_;
    std::size_t in_use_ = 0;
    std::int64_t next_ = 0;
};

} // namespace desk::walk
