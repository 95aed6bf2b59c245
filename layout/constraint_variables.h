#pragma once

#include <cstdint>

/// The constraint that every control of the framework carries: where it sits on the grid of the
/// layout panel that holds it. The panel reads it once, when it builds its grid; the control itself
/// never looks at it. Whoever makes the control sets it, mostly in one designated initialiser:
///
///     pb_1.constraint() = {.position_y = 1, .position_x = 2, .position_width = 1, ...};
///
/// All fields 0, as made, keep the control out of the layout. Insets and preferred sizes are in the
/// panel's units; anchor and fill codes are those of records/constraint_codes.h.
struct constraint_variables {
    std::int16_t position_y = 0;      ///< grid row in which the control's cell starts, from 1
    std::int16_t position_x = 0;      ///< grid column, from 1
    std::int16_t position_width = 0;  ///< number of columns the cell spans
    std::int16_t position_height = 0; ///< number of rows
    std::int16_t insets_left = 0;
    std::int16_t insets_right = 0;
    std::int16_t insets_top = 0;
    std::int16_t insets_bottom = 0;
    std::int16_t weight_x = 0; ///< share of the width by which the panel exceeds its grid
    std::int16_t weight_y = 0;
    std::int16_t area_anchor = 0;
    std::int16_t area_fill = 0;
    std::int16_t object_width = 0; ///< preferred size: the only size of the control that the panel knows
    std::int16_t object_height = 0;

    constraint_variables& constraint() { return *this; }
    const constraint_variables& constraint() const { return *this; }

    bool operator==(const constraint_variables&) const = default;
};

/// A cell of one row at (row, column) spanning `columns`, with its weights, fill and preferred size;
/// no insets, centred: the cell most of the desk's panels give their children.
inline constraint_variables grid_cell(int row, int column, int columns, int weight_x, int weight_y, int fill,
                                      int width, int height)
{
    return {.position_y = static_cast<std::int16_t>(row),
            .position_x = static_cast<std::int16_t>(column),
            .position_width = static_cast<std::int16_t>(columns),
            .position_height = 1,
            .weight_x = static_cast<std::int16_t>(weight_x),
            .weight_y = static_cast<std::int16_t>(weight_y),
            .area_fill = static_cast<std::int16_t>(fill),
            .object_width = static_cast<std::int16_t>(width),
            .object_height = static_cast<std::int16_t>(height)};
}
