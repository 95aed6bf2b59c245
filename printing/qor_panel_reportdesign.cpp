#include "printing/qor_panel_reportdesign.h"

#include "records/constraint_codes.h"

#include <algorithm>

namespace {

/// How far a panel's controls reach across and down, with the margin they keep at the top left
/// kept at the far side too.
vx::extent reach_of(const vx::control_host& host)
{
    vx::extent far{};
    vx::extent near{1 << 20, 1 << 20};
    for (const vx::control* child : host.controls()) {
        far = {std::max(far.width, child->x() + child->width()),
               std::max(far.height, child->y() + child->height())};
        near = {std::min(near.width, child->x()), std::min(near.height, child->y())};
    }
    return host.controls().empty() ? far : vx::extent{far.width + near.width, far.height + near.height};
}

} // namespace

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

vx::extent qor_panel_reportdesign::whole_size() const
{
    const vx::extent palette = reach_of(uo_1);
    const vx::extent toolbar = reach_of(uo_3);
    return {uo_1.constraint().object_width + toolbar.width, std::max(palette.height, toolbar.height)};
}
