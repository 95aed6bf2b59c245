#pragma once

#include "app/common/button_bar.h"
#include "app/masterdata/maintenance_list.h"
#include "runtime/ui/window_registry.h"

/// The charge items with their prices (shoufei xiangmu, "charge items"): a grid of the whole table in
/// code order and the commands add, delete, save, find, refresh and exit.
class win_shoufeixiangmu : public vx::window {
public:
    win_shoufeixiangmu();

    desk::button_bar buttons;
    desk::maintenance_list dw_1{*this, "dw_1", u"dw_shoufeixiangmu", true};

private:
    void command(const QString& code);
    void find();
};
