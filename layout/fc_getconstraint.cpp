/*
 * Gathers the layout settings that a control carries in its `constraint_variables` base into one
 * plain record, so that layout code needs no knowledge of the control's class.
 */
#include "layout/fc_getconstraint.h"

#include "layout/constraint_variables.h"
#include "runtime/ui/control.h"

stru_constraint fc_getconstraint(const vx::control& child)
{
    // The cast goes sideways, from the control to another base of the same object, and gives null
    // where that base is absent.
    const auto* own = dynamic_cast<const constraint_variables*>(&child);
    if (!own)
        return {};
    return {.x = own->position_x,
            .y = own->position_y,
            .width = own->position_width,
            .height = own->position_height,
            .left = own->insets_left,
            .right = own->insets_right,
            .top = own->insets_top,
            .bottom = own->insets_bottom,
            .weightx = own->weight_x,
            .weighty = own->weight_y,
            .anchor = own->area_anchor,
            .fill = own->area_fill,
            .objwidth = own->object_width,
            .objheight = own->object_height};
}
