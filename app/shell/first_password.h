#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

namespace desk {

/// Takes first_administrator_password out of the settings file once it signs no one in: the
/// administrator "01" has another password now, or is gone. A password in the clear that no longer
/// works tells a reader nothing but how this centre picks them, and it must not look like one that
/// does. The settings in use follow. Nothing where the line is gone already or 01 cannot be read.
/// False where the file cannot be written; the line then stays for the next try.
[[nodiscard]] bool drop_dead_first_password(vx::transaction& database, const QString& settings_file);

} // namespace desk
