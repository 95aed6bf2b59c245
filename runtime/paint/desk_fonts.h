#pragma once

#include "runtime/core/look.h"
#include "runtime/paint/paint_target.h"

#include <QFont>

class QPaintDevice;

namespace vx {

/// The face that a data object's font prints in. Cells are laid out for 宋体: where it is not installed
/// it stands on screen for WenQuanYi Zen Hei Mono, whose Han and ASCII widths match it, and on paper
/// for AR PL UMing CN with Zen Hei behind it. Any other face keeps the same faces behind it for Han, so
/// that no other fallback clips rows or writes wrong characters into a PDF.
///
/// The size is `given.points` times `scale`, for a device of `dpi` whose painter is scaled by dpi / 96
/// (paint_target.h): so the text has the same size in dots on every device.
QFont desk_font(const font& given, paint_target target, double scale = 1, double dpi = 96);

/// A device of 96 dpi on which the painters measure text, so that a layout is the same on every device.
const QPaintDevice& measuring_device();

} // namespace vx
