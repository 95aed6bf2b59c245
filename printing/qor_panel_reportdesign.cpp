#include "printing/qor_panel_reportdesign.h"

#include "records/constraint_codes.h"

qor_panel_reportdesign::qor_panel_reportdesign(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), uo_3(*this, "uo_3"), designpanel(*this, "designpanel"),
      uo_1(*this, "uo_1")
{
    set_size(2446, 1256);
    uo_3.set_position(155, 0);
    uo_3.set_height(108);
    uo_3.set_tab_order(50);
    uo_3.constraint() = {.position_y = 1,
                         .position_x = 2,
                         .position_width = 1,
                         .position_height = 1,
                         .weight_x = 1,
                         .area_anchor = anchor::centre,
                         .area_fill = fill::horizontal,
                         .object_width = 2912,
                         .object_height = 108};
    designpanel.set_position(160, 112);
    designpanel.set_tab_order(40);
    designpanel.constraint() = {.position_y = 2,
                                .position_x = 2,
                                .position_width = 1,
                                .position_height = 1,
                                .weight_x = 1,
                                .weight_y = 1,
                                .area_anchor = anchor::centre,
                                .area_fill = fill::both,
                                .object_width = 1733,
                                .object_height = 728};
    uo_1.set_position(0, 0);
    uo_1.set_tab_order(50);
    uo_1.constraint() = {.position_y = 1,
                         .position_x = 1,
                         .position_width = 1,
                         .position_height = 2,
                         .weight_y = 1,
                         .area_anchor = anchor::left,
                         .area_fill = fill::vertical,
                         .object_width = 142,
                         .object_height = 2004};
}

void qor_panel_reportdesign::constructor()
{
    qor_panel::constructor();
    setconstraint();
}
