#pragma once

#include <QString>

namespace vx {
class datawindow;
}

/// Makes the drop-down data window of a column as wide as the column, so that the list that drops
/// from the field lines up with it. Nothing for a column without one.
void fc_setdatawindowchildwidth(vx::datawindow& window, const QString& column);
