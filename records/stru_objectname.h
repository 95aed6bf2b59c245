#pragma once

#include <QString>

#include <cstdint>

/// One cell of a data-window panel's cell table: the band object whose cell starts here.
struct stru_objectname {
    QString name;           ///< empty where no object starts
    std::int16_t index = 0; ///< the object's position in the panel's constraints, from 1; 0 for none

    bool operator==(const stru_objectname&) const = default;
};
