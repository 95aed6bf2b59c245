#pragma once

#include "runtime/ui/single_line_edit.h"

#include <QValidator>

class QLineEdit;

namespace vx::qt {

/// What every one-line editor of the desk takes of what is typed, pasted, dropped or committed by an
/// input method: the text without control characters (see vx::typed_text), in the letter case given.
/// Set on `edit`, in place of any validator before.
void take_typed_text(QLineEdit& edit, letter_case converted = letter_case::any);

} // namespace vx::qt
