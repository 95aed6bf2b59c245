#pragma once

#include "records/stru_constraint.h"
#include "runtime/core/geometry.h"

#include <optional>

namespace grid {

/// Where an item goes in its cell. `area` is its new position and size; on an axis that it does not
/// fill the size is the item's own, unchanged. A panel moves its child to the position and, when the
/// child fills an axis, resizes it to the whole of `area`; a data window sets the position and, per
/// filled axis, that one size.
struct placement {
    vx::rect area;
    bool fills_width = false;
    bool fills_height = false;

    bool operator==(const placement&) const = default;
};

/// Places an item of the given own size (for a panel its preferred size, for a data window the size
/// that the object has now) in `cell` by its constraint's insets, anchor and fill. A filled axis runs
/// from inset to inset, whatever the anchor, and may come out negative. On any other axis the anchor
/// holds the item at the inset of its near or far edge, or centres it, ignoring the insets, with the
/// half truncated toward zero. Nothing for an anchor outside 0..8 or a fill outside 0..3: the item
/// then stays where it is.
std::optional<placement> place(vx::rect cell, const stru_constraint& constraint, vx::extent own_size);

} // namespace grid
