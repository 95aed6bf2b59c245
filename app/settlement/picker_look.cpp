#include "app/settlement/picker_look.h"

#include "app/settlement/settlement_pickers.h"
#include "runtime/ui/picture_button.h"

namespace desk {

window_style picker_window(const QString& title, extent size)
{
    return {.type = window_type::response,
            .title = title,
            .place = {0, 0, size.width, size.height},
            .background = colours::pale_green,
            .centred = true};
}

void place(control& made, rect at, const QString& text)
{
    made.set_position(at.x, at.y);
    made.set_size(at.width, at.height);
    made.set_font({.points = 12});
    if (!dynamic_cast<picture_button*>(&made) && !dynamic_cast<masked_edit*>(&made))
        made.set_background_colour(colours::pale_green);
    if (!text.isEmpty())
        made.set_text(text);
}

void prepare_date_field(masked_edit& field, rect at, int tab_order, const QString& code)
{
    place(field, at);
    field.set_background_colour(colours::white);
    field.set_border(border_style::lowered);
    field.set_tab_order(tab_order);
    field.set_mask(picker_mask(code), value_kind::date);
}

} // namespace desk
