#pragma once

#include <cstdint>

/// Where one child control of a layout panel sits on the panel's grid. Integers are 16 bits, so a
/// value outside -32768..32767 keeps its low 16 bits. A new record (x and y both 0) stands for a
/// control that the panel leaves alone; with only one of them 0 the control counts towards the
/// grid's size but starts in no cell.
struct stru_constraint {
    std::int16_t x = 0;      ///< grid column in which the control's cell starts, from 1
    std::int16_t y = 0;      ///< grid row in which it starts, from 1
    std::int16_t width = 0;  ///< column span: a count of grid columns, not a size
    std::int16_t height = 0; ///< row span
    // Insets: the space kept free between the cell's edges and the control, in the panel's units.
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t weightx = 0;  ///< claim on the width by which the panel exceeds the grid's
    std::int16_t weighty = 0;  ///< claim on the extra height
    std::int16_t anchor = 0;   ///< see constraint_codes.h
    std::int16_t fill = 0;     ///< see constraint_codes.h
    std::int16_t objwidth = 0; ///< preferred width: the only size of the control that the panel knows
    std::int16_t objheight = 0;

    bool operator==(const stru_constraint&) const = default;
};
