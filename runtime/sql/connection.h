#pragma once

// Inside the SQL layer only: what a transaction object holds of the engine.

#include "runtime/sql/transaction.h"

#include <sqlite3.h>

#include <exception>
#include <list>
#include <memory>

namespace vx {

struct database_closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using database_handle = std::unique_ptr<sqlite3, database_closer>;

struct statement_finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using statement_handle = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

/// Opens a file that exists, with the lock timeout set. Null where SQLite cannot open it.
database_handle open_existing(const QString& path, int flags);

enum class check_depth;
enum class file_health;
/// SQLite's check of an open database.
[[nodiscard]] file_health check_pages(sqlite3* database, check_depth depth);

struct transaction::connection {
    struct text_function {
        QString name;
        std::function<QString(const QString&)> body;
        connection* owner;
    };

    database_handle database; ///< null while not connected
    QString file;             ///< absolute path of the connected file
    bool open = false;        ///< a transaction is open
    bool undone = false;      ///< an error has rolled back the writes of the open transaction
    bool internal = false;    ///< statements of this layer may begin and end transactions
    std::vector<std::function<void(bool)>> told;
    std::list<text_function> functions; ///< kept in place: SQLite holds their addresses
    std::exception_ptr thrown;          ///< by a function called from the running statement

    int error_number = 0;
    QString error_text;

    void fail(int number, const QString& text);
    /// Takes the engine's code and words for the last failure.
    void fail_from_engine();
    [[nodiscard]] bool define(const text_function& function);
    /// Settings, now() and the defined functions for a newly opened file.
    [[nodiscard]] bool configure();
    /// Prepares one statement with its values bound; null on failure.
    statement_handle prepare(const QString& sql, const parameters& bound);
    /// Steps the statement to its end, beginning a transaction first where it writes, and hands each row
    /// on. Where an error has rolled the open transaction back, that transaction ends as not committed.
    sql_code run(sqlite3_stmt* statement, const std::function<bool(sqlite3_stmt*)>& row);
    /// A transaction statement of this layer's own.
    [[nodiscard]] bool control(const char* sql);
    void end(bool committed);
};

} // namespace vx
