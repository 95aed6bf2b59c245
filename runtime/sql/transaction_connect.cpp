#include "runtime/core/clock.h"
#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"
#include "runtime/sql/connection.h"
#include "runtime/sql/data_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vx {

namespace {

constexpr char database_header[] = "SQLite format 3"; // and its terminating zero: 16 bytes

/// Transactions are this layer's: a statement that would begin, end or mark one is refused.
int authorize(void* data, int action, const char*, const char*, const char*, const char*)
{
    const auto* state = static_cast<const transaction::connection*>(data);
    const bool controls = action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT;
    return controls && !state->internal ? SQLITE_DENY : SQLITE_OK;
}

void answer_now(sqlite3_context* context, int, sqlite3_value**)
{
    const QByteArray text = to_text(now()).toUtf8();
    sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void answer_text_function(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto& function = *static_cast<transaction::connection::text_function*>(sqlite3_user_data(context));
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    try {
        const QByteArray answer =
            function.body(QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]))).toUtf8();
        sqlite3_result_text(context, answer.constData(), static_cast<int>(answer.size()), SQLITE_TRANSIENT);
    } catch (...) {
        // No exception may pass through the engine: it goes on once the statement has stopped.
        function.owner->thrown = std::current_exception();
        sqlite3_result_error(context, "the function failed", -1);
    }
}

/// Reads the first bytes, so that a file that is no database is never handed to the engine, which
/// takes an empty file for an empty database.
bool looks_like_database(const QString& path, QString& why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = "the file cannot be read";
        return false;
    }
    if (file.read(sizeof database_header) != QByteArray(database_header, sizeof database_header)) {
        why = "the file is no database";
        return false;
    }
    return true;
}

/// Makes a new empty database at `path` where there is none: built under a name of its own, then
/// renamed into place, which fails where a file has appeared there meanwhile.
bool create_empty(const QString& path, QString& why)
{
    // The engine takes an empty file for an empty database and gives its journal the database's
    // mode: made here for its owner alone, the books and their journal are the owner's.
    QFile building;
    if (!open_unfinished(path, building, QIODevice::WriteOnly, owner_only)) {
        why = "the folder cannot be written";
        return false;
    }
    {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(QFile::encodeName(building.fileName()).constData(), &raw,
                                         SQLITE_OPEN_READWRITE, nullptr);
        const database_handle database(raw);
        // Writing the version gives the file its header, so that it reads as a database.
        if (code != SQLITE_OK ||
            sqlite3_exec(database.get(), "PRAGMA user_version = 0", nullptr, nullptr, nullptr) != SQLITE_OK) {
            why = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString("out of memory");
            building.remove();
            return false;
        }
    }
    building.close();
    if (const QString refused = put_in_place(building.fileName(), path, file_writer::existing::kept);
        !refused.isEmpty()) {
        QFile::remove(building.fileName());
        why = "the file cannot be put in place: " + refused;
        return false;
    }
    return true;
}

} // namespace

database_handle open_existing(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    database_handle database(raw);
    if (code != SQLITE_OK)
        return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(transaction::busy_timeout.count()));
    return database;
}

bool transaction::connection::define(const text_function& function)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    const QByteArray name = function.name.toUtf8();
    if (sqlite3_create_function_v2(database.get(), name.constData(), 1, flags,
                                   const_cast<text_function*>(&function), answer_text_function, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        fail_from_engine();
        return false;
    }
    return true;
}

bool transaction::connect()
{
    const auto name = data_source_named_in(dbparm);
    if (!name) {
        disconnect();
        connection_->fail(-1, "the connection names no data source");
        return false;
    }
    const auto file = data_source_file(*name);
    if (!file) {
        disconnect();
        connection_->fail(-1, "no data source of that name is registered");
        return false;
    }
    return connect_to_file(*file);
}

bool transaction::connect_to_file(const QString& path, if_missing missing)
{
    disconnect();
    connection& state = *connection_;
    QString why;
    if (!QFileInfo::exists(path)) {
        if (missing == if_missing::fail) {
            state.fail(-1, "the file does not exist");
            return false;
        }
        if (!create_empty(path, why)) {
            state.fail(-1, why);
            return false;
        }
    }
    if (!looks_like_database(path, why)) {
        state.fail(-1, why);
        return false;
    }
    state.database = open_existing(path, SQLITE_OPEN_READWRITE);
    if (!state.database) {
        state.fail(-1, "the file cannot be opened");
        return false;
    }
    if (sqlite3_db_readonly(state.database.get(), "main") != 0) {
        state.fail(-1, "the file is read-only");
        state.database.reset();
        return false;
    }
    if (!state.configure()) {
        state.database.reset();
        return false;
    }
    state.file = QFileInfo(path).absoluteFilePath();
    return true;
}

bool transaction::connection::configure()
{
    sqlite3* raw = database.get();
    // The version is read first: it proves a database before anything is written to the file.
    if (!control("PRAGMA schema_version") || !control("PRAGMA journal_mode = DELETE") ||
        !control("PRAGMA synchronous = EXTRA") || !control("PRAGMA foreign_keys = ON"))
        return false;
    if (sqlite3_create_function_v2(raw, "now", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, answer_now,
                                   nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail_from_engine();
        return false;
    }
    for (const auto& function : functions)
        if (!define(function))
            return false;
    sqlite3_set_authorizer(raw, authorize, this);
    return true;
}

void transaction::disconnect()
{
    rollback();
    connection_->database.reset();
    connection_->file.clear();
}

bool transaction::define_function(const QString& name, std::function<QString(const QString&)> function)
{
    connection& state = *connection_;
    auto& added = state.functions.emplace_back(connection::text_function{name, std::move(function), &state});
    if (state.database && !state.define(added)) {
        state.functions.pop_back();
        return false;
    }
    // A later definition of the same name takes the place of an earlier one.
    const auto earlier = std::prev(state.functions.end());
    state.functions.remove_if([&](const connection::text_function& other) {
        return &other != &*earlier && other.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return true;
}

} // namespace vx
