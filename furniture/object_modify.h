#pragma once

#include <QString>

namespace vx {
class datawindow;
}

/// Makes a text object of a data window show `text`, whatever characters it holds: quotes and "~"
/// stand for themselves, and a tab, which would start an expression, shows as a blank. An object
/// that the data object does not have is left alone.
void set_object_text(vx::datawindow& window, const QString& object, const QString& text);

/// Gives an object of a data window a width in the data object's own unit.
void set_object_width(vx::datawindow& window, const QString& object, int width);
