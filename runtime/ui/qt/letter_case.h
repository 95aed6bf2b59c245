/*
 * Declares the letter-case conversion that one-line edits apply to their text.
 */
#pragma once

#include "runtime/ui/single_line_edit.h"

namespace vx::qt {

QString in_case(const QString& text, letter_case converted);

} // namespace vx::qt
