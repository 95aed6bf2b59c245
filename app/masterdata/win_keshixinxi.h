#pragma once

#include "app/common/button_bar.h"
#include "app/masterdata/maintenance_list.h"
#include "runtime/ui/window_registry.h"

/// The departments (keshi xinxi, "department information") that receipts are booked to: a grid of the
/// whole table and the commands add, delete, save and exit. Moving the window repaints the main
/// frame's wallpaper behind it.
class win_keshixinxi : public vx::window {
public:
    win_keshixinxi();

    void move(int xpos, int ypos) override;

    desk::button_bar buttons;
    desk::maintenance_list dw_1{*this, "dw_1", u"dw_keshixinxi", false};

private:
    void command(const QString& code);
};
