#pragma once

// Inside the SQL layer only: the desk's values in and out of SQLite's statements.

#include "runtime/core/value.h"

#include <sqlite3.h>

namespace vx {

/// SQLite's result code.
int bind(sqlite3_stmt* statement, int index, const value& bound);
/// The column of the row the statement stands on: a whole number, a REAL read back as a decimal, a
/// text (a blob too); null for NULL.
value column_value(sqlite3_stmt* statement, int column);

} // namespace vx
