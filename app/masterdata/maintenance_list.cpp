#include "app/masterdata/maintenance_list.h"

#include "app/common/enter_moves_on.h"
#include "app/common/questions.h"

namespace desk {

maintenance_list::maintenance_list(vx::control_host& host, QString name, QStringView data_object,
                                   bool enter_as_tab)
    : qor_datawindow(host, std::move(name)), enter_as_tab_(enter_as_tab)
{
    (void)set_dataobject(data_object);
    set_quiet_errors(true);
    set_highlight_current_row(true);
    set_vertical_scroll_bar(true);
}

void maintenance_list::constructor()
{
    qor_datawindow::constructor();
    set_transaction(vx::sqlca);
    retrieve();
}

long maintenance_list::keydown(vx::key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    return enter_as_tab_ ? enter_moves_on(*this, pressed) : 0;
}

void maintenance_list::add_row()
{
    scroll_to_row(insert_row(0));
}

void maintenance_list::delete_current_row(const QString& question)
{
    const int row = get_row();
    if (row > 0 && ask_before_destroying(question))
        delete_row(row);
}

int maintenance_list::find_literal(QStringView column, const QString& text) const
{
    for (int row = 1; row <= row_count(); ++row)
        if (get_item(row, column).text() == text)
            return row;
    return 0;
}

} // namespace desk
