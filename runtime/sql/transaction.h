#pragma once

#include "runtime/core/value.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vx {

enum class sql_code { ok = 0, not_found = 100, error = -1 };

/// Values for the statement's "?" or "?1", "?2", ... There is no other way for a value into SQL.
using parameters = std::vector<value>;

struct [[nodiscard]] write_result {
    sql_code code = sql_code::error;
    int rows = 0; ///< inserted, changed or deleted

    bool ok() const { return code == sql_code::ok; }
};

/// The answer to a single-row select.
struct [[nodiscard]] row_result {
    sql_code code = sql_code::error;
    std::vector<value> columns;

    bool found() const { return code == sql_code::ok; }
    bool failed() const { return code == sql_code::error; }
    /// Counted from 0; null where no row was found.
    value operator[](std::size_t column) const { return column < columns.size() ? columns[column] : value(); }
};

/// One connection, without autocommit. A transaction begins at the first write, so an idle desk holds
/// no lock; a lock held by another program makes a statement fail after a few seconds.
///
/// Dates and times go in as text and come back as text (see value::to_datetime); fractions come back
/// as exact decimals. Statements may call now(), which reads the replaceable clock.
class transaction {
public:
    transaction();
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    QString dbms;
    /// Names the data source to connect to; see data_source.h.
    QString dbparm;

    /// False where the file is missing, unreadable or no database; it is then left untouched.
    [[nodiscard]] bool connect();
    enum class if_missing { fail, create };
    [[nodiscard]] bool connect_to_file(const QString& path, if_missing missing = if_missing::fail);
    /// Rolls back what is not committed.
    void disconnect();

    /// Gives statements on this connection a function from text to text; null stays null.
    [[nodiscard]] bool define_function(const QString& name, std::function<QString(const QString&)> function);

    write_result execute(const QString& sql, const parameters& bound = {});
    /// not_found for no row; an error for more than one.
    row_result select_row(const QString& sql, const parameters& bound = {});
    /// Hands each row to `take`, which may move the values out.
    [[nodiscard]] bool select_rows(const QString& sql, const parameters& bound,
                                   const std::function<void(std::span<value>)>& take);

    /// Takes the write lock now, so that what is read from here on still holds at the commit.
    [[nodiscard]] bool begin();
    /// A commit that fails has rolled back. It also fails where an error has undone earlier writes.
    [[nodiscard]] bool commit();
    void rollback();
    /// Calls `told` once, when the open transaction ends, with whether it was committed.
    void when_ended(std::function<void(bool committed)> told);

    /// Copies the database under its own file name into `folder`, which is made if need be. A copy that
    /// fails or is interrupted leaves an earlier one there as it was.
    [[nodiscard]] bool backup(const QString& folder);

    /// The database's own code and words for the last failure.
    int error_number() const;
    QString error_text() const;

private:
    struct connection;
    std::unique_ptr<connection> connection_;
};

/// The program's one connection.
extern transaction sqlca;

/// Runs `work` under the write lock and commits. Where it answers false or throws, or the commit fails,
/// nothing of it stays.
[[nodiscard]] bool atomically(transaction& database, const std::function<bool()>& work);

} // namespace vx
