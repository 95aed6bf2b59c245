#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

namespace vx::e2e {

/// A set of books as any SQL tool reads it, after the program has ended. A file that does not open,
/// and a statement that finds no row, fail the test.
class books_on_disk {
public:
    explicit books_on_disk(const QString& file);
    ~books_on_disk();
    books_on_disk(const books_on_disk&) = delete;
    books_on_disk& operator=(const books_on_disk&) = delete;

    /// The first row's columns as texts, joined by "|".
    QString row(const QString& sql);

private:
    transaction books_;
};

} // namespace vx::e2e
