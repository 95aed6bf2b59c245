#pragma once

#include "runtime/core/look.h"

/// How many pixels a control's border takes from each side of what it shows inside.
constexpr int border_width(vx::border_style style)
{
    switch (style) {
    case vx::border_style::box:
        return 1;
    case vx::border_style::lowered:
    case vx::border_style::raised:
        return 2;
    case vx::border_style::none:
        break;
    }
    return 0;
}
