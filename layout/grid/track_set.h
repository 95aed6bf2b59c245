#pragma once

#include <vector>

namespace grid {

/// The columns, or the rows, of a cell grid: what each track asks for and how it shares in extra
/// space. Sizes are in the container's units, whatever they are.
struct track_set {
    std::vector<int> preferred; ///< preferred size of each track; 0 where no single-span item starts
    std::vector<int> weights;   ///< weight of each track
    int preferred_total = 0;    ///< the grid's preferred size along this axis
    int weight_total = 0;       ///< 0: every track keeps its preferred size

    int count() const { return static_cast<int>(preferred.size()); }

    bool operator==(const track_set&) const = default;
};

/// The size of each track in `space`: its preferred size plus its weight's share of the space that
/// the grid has over (or lacks against) its preferred size, truncated toward zero. The fractions
/// dropped are handed to no track, and a space smaller than the grid shrinks the weighted tracks,
/// below zero if need be.
std::vector<int> share_space(const track_set& tracks, int space);

/// Where a grid of the given sizes starts so that it is centred in `space`: half the difference,
/// truncated toward zero, negative when the grid is larger.
int centre_offset(const std::vector<int>& sizes, int space);

} // namespace grid
