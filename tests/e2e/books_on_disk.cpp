/*
 * Opens a database file for as long as the object lives and turns the first row of a statement
 * into one text that a test can compare.
 */
#include "tests/e2e/books_on_disk.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vx::e2e {

books_on_disk::books_on_disk(const QString& file)
{
    EXPECT_TRUE(books_.connect_to_file(file)) << file.toStdString();
}

books_on_disk::~books_on_disk()
{
    books_.disconnect();
}

QString books_on_disk::row(const QString& sql)
{
    const row_result found = books_.select_row(sql);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(found.found()) << sql.toStdString();
    QStringList texts;
    for (const value& column : found.columns)
        texts.append(column.text());
    return texts.join('|');
}

} // namespace vx::e2e
