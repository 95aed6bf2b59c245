#include "layout/grid/placement.h"

#include "layout/grid/truncation.h"
#include "records/constraint_codes.h"

namespace grid {

namespace {

enum class align { near, centre, far };

struct alignment {
    align across;
    align down;
};

std::optional<alignment> alignment_of(int code)
{
    switch (code) {
    case anchor::centre:
        return alignment{align::centre, align::centre};
    case anchor::top_left:
        return alignment{align::near, align::near};
    case anchor::top:
        return alignment{align::centre, align::near};
    case anchor::top_right:
        return alignment{align::far, align::near};
    case anchor::right:
        return alignment{align::far, align::centre};
    case anchor::bottom_right:
        return alignment{align::far, align::far};
    case anchor::bottom:
        return alignment{align::centre, align::far};
    case anchor::bottom_left:
        return alignment{align::near, align::far};
    case anchor::left:
        return alignment{align::near, align::centre};
    default:
        return std::nullopt;
    }
}

struct span {
    int position;
    int size;
};

/// One axis: the cell from `start` over `length`, the insets, and the item's own size.
span place_along(int start, int length, int before, int after, int own, bool filled, align how)
{
    if (filled)
        return {start + before, length - before - after};
    switch (how) {
    case align::near:
        return {start + before, own};
    case align::far:
        return {start + length - after - own, own};
    case align::centre:
        break;
    }
    return {truncate(static_cast<double>(start) + static_cast<double>(length - own) * 0.5), own};
}

} // namespace

std::optional<placement> place(vx::rect cell, const stru_constraint& constraint, vx::extent own_size)
{
    const std::optional<alignment> held = alignment_of(constraint.anchor);
    if (!held || constraint.fill < fill::none || constraint.fill > fill::both)
        return std::nullopt;
    const bool fills_width = constraint.fill == fill::horizontal || constraint.fill == fill::both;
    const bool fills_height = constraint.fill == fill::vertical || constraint.fill == fill::both;
    const span x = place_along(cell.x, cell.width, constraint.left, constraint.right, own_size.width,
                               fills_width, held->across);
    const span y = place_along(cell.y, cell.height, constraint.top, constraint.bottom, own_size.height,
                               fills_height, held->down);
    return placement{{x.position, y.position, x.size, y.size}, fills_width, fills_height};
}

} // namespace grid
