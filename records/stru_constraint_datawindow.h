#pragma once

#include <QString>

#include <cstdint>

/// The constraint of one band object of a data window, as read from its constraint string. Like
/// stru_constraint without the preferred size: a data window measures its objects instead.
struct stru_constraint_datawindow {
    QString name;            ///< the band object, exactly as the string gives it
    std::int16_t x = 0;      ///< grid column in which the object's cell starts, from 1
    std::int16_t y = 0;      ///< grid row, from 1
    std::int16_t width = 0;  ///< column span: a count of grid columns, not a size
    std::int16_t height = 0; ///< row span
    // Insets in the data window's units.
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t weightx = 0;
    std::int16_t weighty = 0;
    std::int16_t anchor = 0; ///< see constraint_codes.h
    std::int16_t fill = 0;   ///< see constraint_codes.h

    bool operator==(const stru_constraint_datawindow&) const = default;
};
