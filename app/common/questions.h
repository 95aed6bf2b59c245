#pragma once

#include "app/common/desk.h"

#include <QString>

namespace desk {

/// Asks under the title "提示", with 是 and 否, before a step that destroys work or stored rows: a
/// void, a delete, a typed form dropped. Enter answers 否, so that a run of Enter at the counter never
/// destroys anything; true only for 是.
bool ask_before_destroying(const QString& question);

} // namespace desk
