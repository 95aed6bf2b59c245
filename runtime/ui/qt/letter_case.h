#pragma once

#include "runtime/ui/single_line_edit.h"

#include <QValidator>

namespace vx::qt {

QString in_case(const QString& text, letter_case converted);
/// Turns what is typed or pasted into the case; null for letter_case::any.
QValidator* case_validator(letter_case converted, QObject* parent);

} // namespace vx::qt
