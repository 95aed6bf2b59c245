#pragma once

#include "layout/constraint_variables.h"

#include <cstdint>

namespace vx {

/// A child's cell in its panel's grid, as the charging panels give them: where it starts, how many
/// columns it spans (one row), its weights and fill, and its preferred size; no insets, centred.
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

} // namespace vx
