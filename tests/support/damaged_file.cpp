/*
 * Looks up a table's root page number and the page size through SQLite, then overwrites that page
 * with zeros directly in the file.
 */
#include "tests/support/damaged_file.h"

#include "runtime/sql/transaction.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vx::test {

void zero_root_page(const QString& file, const QString& table)
{
    qint64 page = 0;
    qint64 page_size = 0;
    {
        // The block ends the life of this transaction before the file is opened for writing.
        transaction reading;
        ASSERT_TRUE(reading.connect_to_file(file));
        page = reading
                   .select_row("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?",
                               {table})[0]
                   .to_integer()
                   .value_or(0);
        page_size = reading.select_row("PRAGMA page_size")[0].to_integer().value_or(0);
    }
    ASSERT_GT(page, 1) << "no table " << table.toStdString();
    ASSERT_GT(page_size, 0);
    QFile writing(file);
    ASSERT_TRUE(writing.open(QIODevice::ReadWrite));
    // Pages count from 1: with 4096-byte pages, page 3 starts at byte 8192.
    ASSERT_TRUE(writing.seek((page - 1) * page_size));
    ASSERT_EQ(writing.write(QByteArray(page_size, 0)), page_size);
}

} // namespace vx::test
