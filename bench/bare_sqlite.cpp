/*
 * Opens a plain SQLite connection and runs statements on it, reading each value so that the time
 * measured includes fetching the data. Failures at opening, preparing or stepping all go through
 * fail, which throws with SQLite's own message.
 */
#include "bench/bare_sqlite.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace bench {

namespace {

[[noreturn]] void fail(sqlite3* database, const char* doing)
{
    throw std::runtime_error(std::string(doing) + ": " + sqlite3_errmsg(database));
}

} // namespace

bare_sqlite::bare_sqlite(const QString& path, if_missing missing) : database_(nullptr, &sqlite3_close)
{
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (missing == if_missing::create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must still be closed.
    // Owning it before the check lets the throw release it, after fail has read its message.
    database_.reset(raw);
    if (opened != SQLITE_OK)
        fail(raw, "opening the books");
}

std::int64_t bare_sqlite::read_all(const char* sql, const std::vector<QString>& bound)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(handle(), sql, -1, &raw, nullptr) != SQLITE_OK)
        fail(handle(), sql);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    for (std::size_t index = 0; index < bound.size(); ++index) {
        const QByteArray text = bound[index].toUtf8();
        // Parameters count from 1, so bound[0] goes to ?1. SQLITE_TRANSIENT makes SQLite copy the
        // text, which is gone at the end of each turn of the loop.
        sqlite3_bind_text(raw, static_cast<int>(index + 1), text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    std::int64_t rows = 0;
    const int columns = sqlite3_column_count(raw);
    int stepped = 0;
    while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < columns; ++column) {
            // DoNotOptimize keeps the compiler from dropping reads whose results nobody uses.
            if (sqlite3_column_type(raw, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(raw, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(raw, column));
        }
    }
    // The loop ends on an error as well as on the last row; only SQLITE_DONE makes the count
    // complete.
    if (stepped != SQLITE_DONE)
        fail(handle(), sql);
    return rows;
}

} // namespace bench
