#pragma once

#include "records/stru_constraint_datawindow.h"
#include "records/stru_datawindowpanel.h"
#include "records/stru_objectname.h"

#include <cstdint>
#include <vector>

/// The layout state of one panel of a data window. The constraints and the extent are written when
/// the constraint strings are read, the rest when the panel's layout is switched on. Sizes and
/// insets are in the data window's units.
///
/// Element i of each array (from 0) is what the desk counts as element i + 1. Grid column c and grid
/// row r, both from 0, are element c of the per-column arrays and r of the per-row arrays; their cell
/// is element r × maxcolumn + c of `objname`.
struct stru_layout_datawindow {
    stru_datawindowpanel panel;
    std::int16_t maxrow = 0;               ///< number of grid rows: the largest start row; never decreases
    std::int16_t maxcolumn = 0;            ///< number of grid columns: the largest start column
    std::int16_t maxwidth = 0;             ///< the grid's preferred width, the sum of `columnwidth`
    std::int16_t maxheight = 0;            ///< the sum of `rowheight`
    std::int16_t weightxcount = 0;         ///< the sum of `weightx`
    std::int16_t weightycount = 0;         ///< the sum of `weighty`
    std::vector<std::int16_t> weightx;     ///< weight of each grid column
    std::vector<std::int16_t> weighty;     ///< weight of each grid row
    std::vector<std::int16_t> columnwidth; ///< preferred width of each grid column
    std::vector<std::int16_t> rowheight;   ///< preferred height of each grid row
    std::vector<stru_constraint_datawindow> constraintarray; ///< one per string, in the caller's order
    std::vector<stru_objectname> objname;                    ///< the cell table, row by row

    bool operator==(const stru_layout_datawindow&) const = default;
};
