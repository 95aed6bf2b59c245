#include "layout/panel/qor_statpanel.h"

#include "records/constraint_codes.h"

namespace {

/// A framed text in column `column` of the strip's one row, where it stands until the first layout.
void frame_text(qor_statictext& text, int column, int x, int weight_x, const QString& tag)
{
    text.set_position(x, 4);
    text.set_border(vx::border_style::lowered);
    text.set_tag(tag);
    text.constraint() = {.position_y = 1,
                         .position_x = static_cast<std::int16_t>(column),
                         .position_width = 1,
                         .position_height = 1,
                         .weight_x = static_cast<std::int16_t>(weight_x),
                         .weight_y = 1,
                         .area_anchor = anchor::centre,
                         .area_fill = fill::horizontal,
                         .object_width = 457,
                         .object_height = 72};
}

} // namespace

qor_statpanel::qor_statpanel(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), st_3(*this, "st_3"), st_2(*this, "st_2"), st_1(*this, "st_1")
{
    set_border(vx::border_style::raised);
    set_size(1746, 104);
    frame_text(st_3, 3, 937, 0, "1,3,1,1,1,1,1,1,0,0,0,0,457,72,");
    frame_text(st_2, 2, 471, 0, "1,2,1,1,1,1,1,1,0,0,0,0,457,72,");
    frame_text(st_1, 1, 5, 1, "1,1,1,1,1,1,1,1,1,0,0,1,457,72,");
}

void qor_statpanel::constructor()
{
    qor_panel::constructor();
    setconstraint();
}
