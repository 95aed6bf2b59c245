/*
 * Gives picker windows and their controls a common look: `place_in_picker` sets place, font size,
 * text and background, and the date field and answer button helpers build on it.
 */
#include "app/settlement/picker_look.h"

#include "app/settlement/settlement_pickers.h"

namespace desk {

window_style picker_window(const QString& title, extent size)
{
    return {.type = window_type::response,
            .title = title,
            .place = {0, 0, size.width, size.height},
            .background = colours::pale_green,
            .centred = true};
}

void place_in_picker(control& made, rect at, const QString& text)
{
    vx::place(made, at, {.points = 12}, text);
    // The casts tell the control's real type at run time; picture buttons and masked fields keep
    // their background, and anything else turns green.
    if (!dynamic_cast<picture_button*>(&made) && !dynamic_cast<masked_edit*>(&made))
        made.set_background_colour(colours::pale_green);
}

void prepare_date_field(masked_edit& field, rect at, int tab_order, const QString& code)
{
    place_in_picker(field, at);
    field.set_background_colour(colours::white);
    field.set_border(border_style::lowered);
    field.set_tab_order(tab_order);
    field.set_mask(picker_mask(code), value_kind::date);
}

void place_answer_buttons(picture_button& confirm, int confirm_tab_order, picture_button& leave,
                          int leave_tab_order)
{
    // Both buttons share the left edge 937 and the height 108: the first ends at 140 and the
    // second starts at 180, leaving a gap of 40.
    place_in_picker(confirm, {937, 32, 347, 108}, "&Q确认");
    confirm.set_picture_name("hqueren.gif");
    confirm.set_tab_order(confirm_tab_order);
    place_in_picker(leave, {937, 180, 347, 108}, "&T退出");
    leave.set_picture_name("htuichu.gif");
    leave.set_tab_order(leave_tab_order);
}

} // namespace desk
