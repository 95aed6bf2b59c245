#pragma once

#include "records/stru_constraint.h"

namespace vx {
class control;
}

/// A control's constraint as a layout panel reads it: its 14 constraint variables field by field
/// (`x` from `position_x`, `y` from `position_y`, and so on to `objheight` from `object_height`).
/// A control of a kind that carries no constraint variables (a plain runtime control) answers a
/// blank record, which keeps it out of the layout like a framework control whose variables are 0.
stru_constraint fc_getconstraint(const vx::control& child);
