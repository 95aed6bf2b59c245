#include "dataobjects/shell/list_look.h"

namespace desk {

vx::object_definition list_title(const QString& column, vx::rect place, vx::font face)
{
    return {
        .kind = vx::object_kind::text,
        .name = column + "_t",
        .band = vx::band::header,
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .text = column,
        .font = face,
        .align = vx::alignment::centre,
        .border = vx::border_style::raised,
        .text_colour = vx::colours::yellow,
        .background = vx::colours::purple,
    };
}

vx::object_definition list_cell(const QString& column, vx::rect place, int tab_order, vx::border_style border)
{
    return {
        .kind = vx::object_kind::column,
        .name = column,
        .band = vx::band::detail,
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .text = column,
        .border = border,
        .tab_order = tab_order,
    };
}

} // namespace desk
