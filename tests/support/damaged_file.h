#pragma once

#include <QString>

namespace vx::test {

/// Writes zeros over the page at the root of `table` in the database `file`, as a failing disk
/// leaves it: SQLite's checks find it, and reading the table fails.
void zero_root_page(const QString& file, const QString& table);

} // namespace vx::test
