/*
 * Sets up the charge statistics grid in two steps: the C++ constructor chooses the data object and
 * the behaviour, and constructor() later binds the transaction and lays out titles, cells and
 * total.
 */
#include "app/settlement/statistics_grid.h"

#include "runtime/sql/transaction.h"

namespace desk {

statistics_grid::statistics_grid(control_host& host, QString name) : qor_datawindow(host, std::move(name))
{
    static_cast<void>(set_dataobject(u"dw_tongji_group"));
    set_quiet_errors(true);
    set_highlight_current_row(true);
    set_vertical_scroll_bar(true);
    set_layout_beside_scroll_bar(true);
    set_tab_order(50);
    set_size(3410, 728);
}

void statistics_grid::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    // The second number of each text is the column, 1 to 5. Layouts 1 and 2 carry the same numbers
    // for a title and its cell, which keeps them aligned; change both lists together.
    setconstraint(1, "H",
                  {"收费项目_t,1,1,1,1,2,2,0,0,1,0,0,1,", "项目单位_t,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "数量_t,1,3,1,1,2,2,0,0,1,0,0,1,", "价格_t,  1,4,1,1,2,2,0,0,1,0,0,1,",
                   "金额_t,1,5,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(1, true);
    setconstraint(2, "H",
                  {"收费项目,1,1,1,1,2,2,0,0,1,0,0,1,", "项目单位,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "数量,1,3,1,1,2,2,0,0,1,0,0,1,", "价格,  1,4,1,1,2,2,0,0,1,0,0,1,",
                   "金额,1,5,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(2, true);
    setconstraint(3, "H", {"合计, 1,1,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(3, true);
}

} // namespace desk
