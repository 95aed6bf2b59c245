/*
 * Writes rectangles, track sets and placements as short text for GoogleTest to show when a
 * comparison fails; each operator stands in its type's namespace, where argument-dependent lookup
 * finds it.
 */
#pragma once

#include "layout/grid/grid_layout.h"

#include <ostream>

// Readable failures.

namespace vx {
inline std::ostream& operator<<(std::ostream& out, const rect& r)
{
    return out << r.x << ',' << r.y << ' ' << r.width << "x" << r.height;
}
} // namespace vx

namespace grid {
inline std::ostream& operator<<(std::ostream& out, const track_set& t)
{
    out << "preferred";
    for (int size : t.preferred)
        out << ' ' << size;
    out << " (" << t.preferred_total << "), weights";
    for (int weight : t.weights)
        out << ' ' << weight;
    return out << " (" << t.weight_total << ')';
}

inline std::ostream& operator<<(std::ostream& out, const placement& p)
{
    // A fill is named only when set, as in "1,3 77x53 fills width fills height".
    return out << p.area << (p.fills_width ? " fills width" : "") << (p.fills_height ? " fills height" : "");
}

inline std::ostream& operator<<(std::ostream& out, const item_placement& p)
{
    return out << "item " << p.item << " at " << p.where;
}
} // namespace grid
