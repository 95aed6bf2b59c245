#pragma once

#include <QString>

namespace vx::expr {

/// Whether `text` fits the like `pattern`: "%" any run, "_" any one character, "\" takes the next
/// character literally (a "\" at the end stands for itself). Letters match in either case.
bool fits_like(QStringView text, QStringView pattern);

/// `part` with "%", "_" and "\" taken literally by a like pattern.
QString escaped_for_like(QStringView part);

} // namespace vx::expr
