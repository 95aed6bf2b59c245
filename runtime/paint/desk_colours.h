#pragma once

#include "runtime/core/look.h"

#include <QColor>

#include <optional>

namespace vx {

/// The colour that a code stands for. The named system colours are fixed, so that a dark desktop theme
/// cannot hide a text. Nothing for transparent.
std::optional<QColor> to_qcolor(colour code);

/// The highlight of a selected row, one for every list of the desk: white text on navy.
inline const QColor selection_background{0, 0, 128};
inline const QColor selection_text{255, 255, 255};

} // namespace vx
