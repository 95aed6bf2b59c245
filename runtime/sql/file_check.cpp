#include "runtime/sql/file_check.h"

#include "runtime/sql/connection.h"

#include <QMetaObject>

#include <string_view>

namespace vx {

struct background_check::handle {
    database_handle database;
};

bool pages_are_whole(sqlite3* database, check_depth depth)
{
    // The check answers one row "ok", or a row for each damage it finds.
    const char* sql = depth == check_depth::quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &raw, nullptr) != SQLITE_OK)
        return false;
    const statement_handle statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return false;
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return answer && std::string_view(answer) == "ok" && sqlite3_step(raw) == SQLITE_DONE;
}

bool file_is_whole(const QString& file, check_depth depth)
{
    const database_handle database = open_existing(file, SQLITE_OPEN_READONLY);
    return database && pages_are_whole(database.get(), depth);
}

background_check::background_check(const QString& file, check_depth depth,
                                   std::function<void(bool whole)> told)
    : handle_(std::make_unique<handle>(open_existing(file, SQLITE_OPEN_READONLY))),
      receiver_(std::make_unique<QObject>())
{
    sqlite3* const database = handle_->database.get();
    QObject* const receiver = receiver_.get();
    thread_ = std::thread([database, depth, receiver, told = std::move(told)] {
        const bool whole = database && pages_are_whole(database, depth);
        // The receiver outlives the thread; a call still waiting when it is destroyed is dropped.
        QMetaObject::invokeMethod(
            receiver, [told, whole] { told(whole); }, Qt::QueuedConnection);
    });
}

background_check::~background_check()
{
    if (handle_->database)
        sqlite3_interrupt(handle_->database.get());
    thread_.join();
}

} // namespace vx
