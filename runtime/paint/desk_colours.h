#pragma once

#include "runtime/core/look.h"

#include <QColor>

#include <optional>

namespace vx {

/// The colour that a code stands for. The named system colours are fixed, so that a dark desktop theme
/// cannot hide a text. Nothing for transparent.
std::optional<QColor> to_qcolor(colour code);

} // namespace vx
