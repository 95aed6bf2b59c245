#include "dialogs/radio_group.h"

radio_group::radio_group(vx::control_host& host, QString name) : user_object(host, std::move(name))
{
    set_background_colour(vx::colours::transparent);
}

void radio_group::lie_over(const vx::group_box& frame)
{
    set_position(frame.x(), frame.y());
    set_size(frame.width(), frame.height());
}

void radio_group::place(vx::radio_button& button, vx::rect at) const
{
    button.set_position(at.x - x(), at.y - y());
    button.set_size(at.width, at.height);
}
