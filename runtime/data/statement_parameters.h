#pragma once

#include <QString>

namespace vx {

/// How many values a statement takes: the highest "?n" it names, a bare "?" counting one above the
/// highest before it, as SQLite numbers them. Marks inside quotes and comments do not count. A data
/// object may declare retrieval arguments that only its expressions read, and a statement must be
/// given exactly as many values as it takes.
int statement_parameters(QStringView sql);

} // namespace vx
