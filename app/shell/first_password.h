#pragma once

#include "runtime/sql/transaction.h"

#include <QString>

namespace desk {

/// Takes first_administrator_password out of the settings file once it signs no one in: the
/// administrator "01" has another password now, or is gone. A password in the clear that no longer
/// works tells a reader nothing but how this centre picks them, and it must not look like one that
/// does. The settings in use follow. Nothing where the line is gone already or 01 cannot be read.
/// The rest of the file stays as it stands now, changed by hand since the start or not; a file that is
/// there but cannot be read is left as it is. False where the file cannot be read or written; the line
/// then stays for the next try.
[[nodiscard]] bool drop_dead_first_password(vx::transaction& database, const QString& settings_file);

} // namespace desk
