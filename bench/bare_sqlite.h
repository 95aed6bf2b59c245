#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

/// SQLite with nothing of the desk in between, for the floors: a connection of its own on a file.
class bare_sqlite {
public:
    enum class if_missing { fail, create };
    /// Throws std::runtime_error where the file cannot be opened.
    explicit bare_sqlite(const QString& path, if_missing missing = if_missing::fail);

    /// Runs `sql` with texts bound to ?1, ?2, ... and reads every column of every row, as a program
    /// that shows them must. Answers the row count; throws where the statement fails.
    std::int64_t read_all(const char* sql, const std::vector<QString>& bound = {});

    sqlite3* handle() const { return database_.get(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace bench
