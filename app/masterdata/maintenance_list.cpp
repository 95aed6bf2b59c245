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

// The keys go straight into the new row: from the button they would take Tabs to reach it, and then
// land in whichever column was current last.
int maintenance_list::add_row(QStringView first_typed)
{
    const int row = insert_row(0);
    scroll_to_row(row);
    if (set_row(row) == 1)
        static_cast<void>(set_column(first_typed));
    set_focus();
    return row;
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
