#include "furniture/qor_statdatawindow.h"

#include "records/constraint_codes.h"

namespace {

/// A framed text in column `column` of the strip, where it stands until the first layout.
void strip_text(qor_statictext& text, int column, int x)
{
    text.set_position(x, 468);
    text.set_border(vx::border_style::lowered);
    text.constraint() = {.position_y = 2,
                         .position_x = static_cast<std::int16_t>(column),
                         .position_width = 1,
                         .position_height = 1,
                         .weight_x = 1,
                         .area_anchor = anchor::centre,
                         .area_fill = fill::horizontal,
                         .object_width = 457,
                         .object_height = 72};
}

} // namespace

qor_statdatawindow::qor_statdatawindow(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), dw(*this, "dw"), st_4(*this, "st_4"), st_3(*this, "st_3"),
      st_2(*this, "st_2"), st_1(*this, "st_1")
{
    set_size(1888, 564);
    dw.set_size(1847, 460);
    dw.set_tab_order(10);
    // The data window spans the four columns of the first row and widens none of them.
    dw.constraint() = {.position_y = 1,
                       .position_x = 1,
                       .position_width = 4,
                       .position_height = 1,
                       .weight_x = 1,
                       .weight_y = 1,
                       .area_anchor = anchor::centre,
                       .area_fill = fill::both,
                       .object_width = 1847,
                       .object_height = 460};
    strip_text(st_4, 4, 1399);
    strip_text(st_3, 3, 928);
    strip_text(st_2, 2, 462);
    strip_text(st_1, 1, 0);
}

void qor_statdatawindow::constructor()
{
    qor_panel::constructor();
    setconstraint();
}
