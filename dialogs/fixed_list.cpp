#include "dialogs/fixed_list.h"

fixed_list::fixed_list(vx::control_host& host, QString name, std::span<const char* const> choices)
    : drop_down_list_box(host, std::move(name))
{
    for (const char* choice : choices)
        add_item(choice);
}

void fixed_list::constructor()
{
    drop_down_list_box::constructor();
    select_item(1);
}
