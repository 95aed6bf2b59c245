#pragma once

#include "runtime/core/geometry.h"

namespace vx {

/// Where a painter draws. The two differ only in fonts and in what is left off paper (buttons).
enum class paint_target { screen, paper };

// The painters' coordinates are pixels at 96 dpi, written "dots" below, kept as fractions so that paper
// gets the layout exactly. A painter's transform must take them to its device at the device's
// resolution: on a 96-dpi widget that is no transform, and report_pages scales for a printer.

/// A data object's measure across, in dots.
inline double dots_x(enum measure measure, double length)
{
    return measure == measure::units ? length * pixels_per_unit_x : length;
}

/// A data object's measure down, in dots.
inline double dots_y(enum measure measure, double length)
{
    return measure == measure::units ? length * pixels_per_unit_y : length;
}

/// Millimetres in dots.
inline double dots_of_mm(double millimetres)
{
    return millimetres * 96 / 25.4;
}

} // namespace vx
