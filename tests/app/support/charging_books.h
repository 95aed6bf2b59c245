#pragma once

#include "app/charging/notice.h"
#include "app/charging/receipt.h"
#include "app/common/desk.h"
#include "books_fixture.h"
#include "tests/support/printers.h"

#include <ostream>
#include <vector>

namespace desk {
inline void PrintTo(const notice& shown, std::ostream* out)
{
    *out << shown.title.toStdString() << ": " << shown.text.toStdString() << (shown.stop ? " (stop)" : "");
}
} // namespace desk

/// Books to charge against: the charge items 血常规 (XCG, 12.50), 肝功能 (GGN, 35.30) and 心电图 (XDT,
/// 20.00), and ways to receive books of invoice numbers, to read them back and to make a write fail.
class charging_books : public books_fixture {
protected:
    charging_books();

    /// Registers a book as the register saves it; each book counts as received a minute after the one
    /// before, so the first received is the first opened.
    void receive_book(const QString& first, const QString& last, const QString& state = "新票");

    /// A book's row of the register as the tests compare it: its state and its current number.
    struct book {
        QString state;
        QString current;
        bool operator==(const book&) const = default;
    };
    /// The book that starts at `first`.
    book book_from(const QString& first);

    /// A form prepared now by the administrator for 张三 in department 01.
    desk::receipt form(const QString& number, std::vector<desk::receipt_line> lines = {});
    static desk::receipt_line line(const char* code, const char* quantity, const char* price);

    /// Rows of a table, or of those rows that meet a condition.
    int rows(const QString& table, const QString& condition = "1");

    /// The writes of a receipt, and its commit, any of which a test can make fail.
    enum class write { header, lines, number, void_flag, commit };
    void fail_at(write which);

private:
    int books_received_ = 0;
};
