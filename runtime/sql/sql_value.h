#pragma once

// Inside the SQL layer only: the desk's values in and out of SQLite's statements.

#include "runtime/core/value.h"

#include <sqlite3.h>

namespace vx {

/// SQLite's result code.
int bind(sqlite3_stmt* statement, int index, const value& bound);
value column_value(sqlite3_stmt* statement, int column);

/// A stored REAL as a decimal: rounded to 6 places and to 15 significant digits. Null for what is no
/// number; its text where it is beyond a decimal.
value real_value(double number);

} // namespace vx
