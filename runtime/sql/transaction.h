#pragma once

#include "runtime/core/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vx {

enum class sql_code { ok = 0, not_found = 100, error = -1 };

/// Values for the statement's "?" or "?1", "?2", ... There is no other way for a value into SQL, and a
/// statement whose count of parameters differs from the count of values fails.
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

/// One connection to an embedded database file, without autocommit. A transaction begins at the first
/// statement that writes, so an idle desk holds no lock and a read outside a transaction holds one only
/// while it runs. A lock held by another program makes a statement fail after `busy_timeout`.
///
/// Each file is used with a rollback journal, synchronous=EXTRA and foreign keys enforced.
///
/// Values: texts, integers and date-times go in as they are (date-times as "YYYY-MM-DD HH:MM:SS" text)
/// and come back as texts and integers (see value::to_datetime). A decimal goes in as a plain number in
/// its own unit (a REAL; where a column has NUMERIC affinity a whole number is kept as an INTEGER), so
/// any SQL tool reads yuan. A REAL comes back as a decimal rounded to 6 places and 15 significant digits:
/// what the desk writes has at most 4 places and comes back exactly as written, and a sum or product
/// computed in SQL comes back without binary noise. (A REAL beyond 9.2e18 comes back as its text.)
///
/// Every connection offers the function now(), the replaceable clock's moment as such text.
///
/// Statements may not begin, end or mark transactions themselves: begin, commit and rollback do that,
/// and when_ended hears of it.
class transaction {
public:
    static constexpr std::chrono::milliseconds busy_timeout{3000};

    transaction();
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    /// Kept as the desk sets it; the one engine is the embedded one.
    QString dbms;
    /// Names the data source to connect to, as ConnectString='DSN=name;...' (see data_source.h). Further
    /// attributes, credentials among them, are passed over: the embedded database needs none.
    QString dbparm;

    /// Connects to the file of the data source that dbparm names. False where there is no such data
    /// source or the file is missing, unreadable, read-only or no database; the file is then left
    /// untouched. Connecting again first disconnects.
    [[nodiscard]] bool connect();
    enum class if_missing { fail, create };
    /// As connect. With if_missing::create a missing file is made as a new empty database, which
    /// appears at `path` whole or not at all.
    [[nodiscard]] bool connect_to_file(const QString& path, if_missing missing = if_missing::fail);
    /// Rolls back what is not committed. Nothing where not connected.
    void disconnect();
    bool connected() const;

    /// Gives statements on this connection, and on every later one, a function from text to text; null
    /// stays null. It may be called only from statements, not from views or triggers. An exception that
    /// the function throws fails the statement and is thrown again by the call that ran it.
    [[nodiscard]] bool define_function(const QString& name, std::function<QString(const QString&)> function);

    /// Runs one statement, discarding any rows it yields.
    write_result execute(const QString& sql, const parameters& bound = {});
    /// not_found for no row; an error for more than one.
    row_result select_row(const QString& sql, const parameters& bound = {});
    /// Hands each row to `take`, which may move the values out.
    [[nodiscard]] bool select_rows(const QString& sql, const parameters& bound,
                                   const std::function<void(std::span<value>)>& take);

    /// Takes the write lock now, so that what is read from here on still holds at the commit. True
    /// where a transaction is open already.
    [[nodiscard]] bool begin();
    /// A commit that fails has rolled back. It also fails where an error has undone earlier writes;
    /// until then, from that error on, every write fails. True where nothing was open.
    [[nodiscard]] bool commit();
    void rollback();
    /// Calls `told` once, when the open transaction ends, with whether it was committed. Where none is
    /// open, `told` is called at once: with false where an error has undone earlier writes, else true.
    void when_ended(std::function<void(bool committed)> told);

    /// Copies the committed database under its own file name into `folder`, which is made if need be.
    /// The copy is built beside the target, passes SQLite's integrity check and is then renamed over
    /// it, so one that fails, is damaged or is interrupted leaves an earlier copy there as it was.
    [[nodiscard]] bool backup(const QString& folder);

    /// The database's own code and words for the last failure; -1 for a failure found by this layer.
    int error_number() const;
    /// Whether the last failure was damage found in a database file: the books', or a backup's copy.
    bool damage_found() const;
    QString error_text() const;

    struct connection;

private:
    std::unique_ptr<connection> connection_;
};

/// The program's one connection.
extern transaction sqlca;

/// Runs `work` under the write lock and commits, together with what was open before. Where it answers
/// false or throws (the exception goes on), or the commit fails, nothing of it stays.
[[nodiscard]] bool atomically(transaction& database, const std::function<bool()>& work);

} // namespace vx
