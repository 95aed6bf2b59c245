/*
 * Runs callers' SQL on a SQLite connection and tracks one transaction around the writes. A
 * statement goes through prepare and then run; the first write opens the transaction, which stays
 * open until commit or rollback. Failures land in the error number and text, with -1 for this
 * layer's own refusals and the engine's extended code otherwise. If an engine error rolls the
 * transaction back by itself, undone blocks further writes until commit or rollback clears it.
 * Callbacks queued by when_ended hear the outcome through end.
 */
#include "runtime/sql/connection.h"
#include "runtime/sql/sql_value.h"

namespace vx {

transaction sqlca;

// Successful statements do not clear these fields, so they mean something only after a call has
// reported failure.
void transaction::connection::fail(int number, const QString& text)
{
    error_number = number;
    error_text = text;
}

void transaction::connection::fail_from_engine()
{
    fail(sqlite3_extended_errcode(database.get()), QString::fromUtf8(sqlite3_errmsg(database.get())));
}

statement_handle transaction::connection::prepare(const QString& sql, const parameters& bound)
{
    if (!database) {
        fail(-1, "not connected");
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(database.get(), text.constData(), static_cast<int>(text.size()), &raw, &tail) !=
        SQLITE_OK) {
        fail_from_engine();
        return nullptr;
    }
    statement_handle statement(raw);
    if (!statement) {
        fail(-1, "no statement");
        return nullptr;
    }
    // What follows the first statement is compiled too: blanks or a comment yield no statement and
    // pass, while a second statement is refused instead of being silently ignored.
    sqlite3_stmt* further = nullptr;
    const int rest = static_cast<int>(text.constData() + text.size() - tail);
    if (sqlite3_prepare_v2(database.get(), tail, rest, &further, nullptr) != SQLITE_OK || further) {
        sqlite3_finalize(further);
        fail(-1, "one statement at a time");
        return nullptr;
    }
    if (sqlite3_bind_parameter_count(statement.get()) != static_cast<int>(bound.size())) {
        fail(-1, QString("the statement has %1 parameters, %2 values are given")
                     .arg(sqlite3_bind_parameter_count(statement.get()))
                     .arg(bound.size()));
        return nullptr;
    }
    for (std::size_t index = 0; index < bound.size(); ++index)
        if (bind(statement.get(), static_cast<int>(index) + 1, bound[index]) != SQLITE_OK) {
            fail_from_engine();
            return nullptr;
        }
    return statement;
}

bool transaction::connection::control(const char* sql)
{
    internal = true;
    char* message = nullptr;
    const int code = sqlite3_exec(database.get(), sql, nullptr, nullptr, &message);
    internal = false;
    sqlite3_free(message);
    if (code != SQLITE_OK)
        fail_from_engine();
    return code == SQLITE_OK;
}

void transaction::connection::end(bool committed)
{
    open = false;
    // The transaction is marked closed and the list emptied before anyone is called, so a callback
    // may begin a new transaction or register again without touching the list being walked.
    auto waiting = std::move(told);
    told.clear();
    for (auto& tell : waiting)
        tell(committed);
}

sql_code transaction::connection::run(sqlite3_stmt* statement, const std::function<bool(sqlite3_stmt*)>& row)
{
    const bool writes = !sqlite3_stmt_readonly(statement);
    if (writes && undone) {
        fail(-1, "an error has undone the open transaction's writes; roll back first");
        return sql_code::error;
    }
    // A read opens nothing. The first write takes the write lock here, so a lock conflict shows
    // before the statement itself has run.
    if (writes && !open) {
        if (!control("BEGIN IMMEDIATE"))
            return sql_code::error;
        open = true;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        if (!row(statement))
            return sql_code::ok;
    if (code == SQLITE_DONE)
        return sql_code::ok;
    fail_from_engine();
    // Autocommit back on means SQLite has rolled the whole transaction back, as it can on a full
    // disk; a plain constraint failure normally leaves it open with the earlier writes in place.
    // The flag is set before end, so the callbacks already see it.
    if (open && sqlite3_get_autocommit(database.get())) {
        undone = true;
        end(false);
    }
    // An exception from a function the statement called is rethrown last, once the transaction's
    // state is settled, and cleared so that a later failure does not throw it again.
    if (thrown)
        std::rethrow_exception(std::exchange(thrown, nullptr));
    return sql_code::error;
}

transaction::transaction() : connection_(std::make_unique<connection>()) {}

transaction::~transaction()
{
    disconnect();
}

bool transaction::connected() const
{
    return connection_->database != nullptr;
}

write_result transaction::execute(const QString& sql, const parameters& bound)
{
    const statement_handle statement = connection_->prepare(sql, bound);
    if (!statement)
        return {};
    sqlite3* database = connection_->database.get();
    // The count of the last insert, update or delete stays until the next one: only a statement that
    // changed rows has a count of its own.
    const auto before = sqlite3_total_changes64(database);
    const sql_code code = connection_->run(statement.get(), [](sqlite3_stmt*) { return true; });
    // After an insert of 3 rows, a CREATE INDEX still finds sqlite3_changes64 at 3, but the total
    // has not moved, so 0 is reported.
    const bool changed = code == sql_code::ok && sqlite3_total_changes64(database) != before;
    return {code, changed ? static_cast<int>(sqlite3_changes64(database)) : 0};
}

row_result transaction::select_row(const QString& sql, const parameters& bound)
{
    const statement_handle statement = connection_->prepare(sql, bound);
    if (!statement)
        return {};
    row_result result{sql_code::not_found, {}};
    bool several = false;
    const sql_code code = connection_->run(statement.get(), [&](sqlite3_stmt* row) {
        // The result's code doubles as the mark that a row was seen. A second row stops the
        // stepping, for which run returns ok, so only this flag tells that the result must be
        // refused.
        if (result.code == sql_code::ok) {
            several = true;
            return false;
        }
        result.code = sql_code::ok;
        const int count = sqlite3_column_count(row);
        for (int column = 0; column < count; ++column)
            result.columns.push_back(column_value(row, column));
        return true;
    });
    if (code == sql_code::error)
        return {};
    if (several) {
        connection_->fail(-1, "more than one row");
        return {};
    }
    return result;
}

bool transaction::select_rows(const QString& sql, const parameters& bound,
                              const std::function<void(std::span<value>)>& take)
{
    const statement_handle statement = connection_->prepare(sql, bound);
    if (!statement)
        return false;
    // One buffer serves all rows: the receiver must copy or move out what it keeps, since the next
    // row overwrites it.
    std::vector<value> columns(static_cast<std::size_t>(sqlite3_column_count(statement.get())));
    return connection_->run(statement.get(), [&](sqlite3_stmt* row) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column] = column_value(row, static_cast<int>(column));
        take(columns);
        return true;
    }) == sql_code::ok;
}

bool transaction::begin()
{
    connection& state = *connection_;
    if (!state.database) {
        state.fail(-1, "not connected");
        return false;
    }
    if (state.undone) {
        state.fail(-1, "an error has undone the open transaction's writes; roll back first");
        return false;
    }
    // An open transaction is joined, not nested; the next commit or rollback ends all of it.
    if (state.open)
        return true;
    state.open = state.control("BEGIN IMMEDIATE");
    return state.open;
}

bool transaction::commit()
{
    connection& state = *connection_;
    // The waiting callbacks were already told by run; this reports the loss once and lets writes
    // begin afresh.
    if (state.undone) {
        state.undone = false;
        state.fail(-1, "an error has undone the transaction's writes");
        return false;
    }
    if (!state.open)
        return true;
    if (state.control("COMMIT")) {
        state.end(true);
        return true;
    }
    // The reason for the failed COMMIT is saved because a failing ROLLBACK would overwrite it, and
    // is put back before the callbacks hear. SQLite can keep the transaction open after such a
    // failure, so it is rolled back here and not left for a retry.
    const int number = state.error_number;
    const QString text = state.error_text;
    if (!sqlite3_get_autocommit(state.database.get()))
        (void)state.control("ROLLBACK");
    state.fail(number, text);
    state.end(false);
    return false;
}

void transaction::rollback()
{
    connection& state = *connection_;
    state.undone = false;
    if (!state.open)
        return;
    if (!sqlite3_get_autocommit(state.database.get()))
        (void)state.control("ROLLBACK");
    state.end(false);
}

// With nothing open the callback runs at once, with true normally and false while an undone
// transaction still awaits its rollback.
void transaction::when_ended(std::function<void(bool committed)> told)
{
    if (connection_->open)
        connection_->told.push_back(std::move(told));
    else
        told(!connection_->undone);
}

int transaction::error_number() const
{
    return connection_->error_number;
}

bool transaction::damage_found() const
{
    // For example 267 & 0xff is 11, which is SQLITE_CORRUPT.
    const int primary = connection_->error_number & 0xff; // extended codes keep the primary in the low byte
    return connection_->error_number > 0 && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}

QString transaction::error_text() const
{
    return connection_->error_text;
}

// Where the work ignores an error that undid the transaction and returns true, the result is still
// false, because commit then refuses.
bool atomically(transaction& database, const std::function<bool()>& work)
{
    if (!database.begin())
        return false;
    try {
        if (!work()) {
            database.rollback();
            return false;
        }
    } catch (...) {
        database.rollback();
        throw;
    }
    return database.commit();
}

} // namespace vx
