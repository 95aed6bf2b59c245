#include "runtime/sql/file_check.h"

#include "runtime/sql/connection.h"

#include <QMetaObject>

#include <string_view>

namespace vx {

struct background_check::handle {
    database_handle database;
};

namespace {

/// Damage where the engine's failure says the file is broken; otherwise the check did not get there.
file_health failed_with(int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
        return file_health::damaged;
    default:
        return file_health::unknown;
    }
}

} // namespace

file_health check_pages(sqlite3* database, check_depth depth)
{
    // The check answers one row "ok", or a row for the first damage it finds.
    const char* sql = depth == check_depth::quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    sqlite3_stmt* raw = nullptr;
    if (const int prepared = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr); prepared != SQLITE_OK)
        return failed_with(prepared);
    const statement_handle statement(raw);
    if (const int stepped = sqlite3_step(raw); stepped != SQLITE_ROW)
        return failed_with(stepped);
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return answer && std::string_view(answer) == "ok" ? file_health::whole : file_health::damaged;
}

file_health check_file(const QString& file, check_depth depth)
{
    const database_handle database = open_existing(file, SQLITE_OPEN_READONLY);
    return database ? check_pages(database.get(), depth) : file_health::unknown;
}

background_check::background_check(const QString& file, check_depth depth,
                                   std::function<void(file_health found)> told)
    : handle_(std::make_unique<handle>(open_existing(file, SQLITE_OPEN_READONLY))),
      receiver_(std::make_unique<QObject>())
{
    sqlite3* const database = handle_->database.get();
    QObject* const receiver = receiver_.get();
    thread_ = std::thread([database, depth, receiver, told = std::move(told)] {
        const file_health found = database ? check_pages(database, depth) : file_health::unknown;
        // The receiver outlives the thread; a call still waiting when it is destroyed is dropped.
        QMetaObject::invokeMethod(
            receiver, [told, found] { told(found); }, Qt::QueuedConnection);
    });
}

background_check::~background_check()
{
    if (handle_->database)
        sqlite3_interrupt(handle_->database.get());
    thread_.join();
}

} // namespace vx
