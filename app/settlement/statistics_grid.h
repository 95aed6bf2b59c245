#pragma once

#include "app/common/desk.h"
#include "layout/datawindow/qor_datawindow.h"

namespace desk {

/// The statistics grid (tongji) of every settlement run panel: dw_tongji_group, one row per charge item
/// and price of a period, retrieved with the period's start and end. Its five columns share the width
/// that the run panel gives it; the current row alone is highlighted; a database error shows nothing,
/// and the grid is then empty.
class statistics_grid : public qor_datawindow {
public:
    statistics_grid(control_host& host, QString name);

    void constructor() override;
};

} // namespace desk
