/*
 * Shows the charge items and keeps one of them marked while the cashier narrows, browses and
 * picks. constructor retrieves the items; narrow and clear_narrowing then change only the filter
 * over them, and Enter passes to the panel's pick_item.
 */
#include "app/charging/price_list.h"

#include "app/charging/item_lookup.h"
#include "app/charging/uo_shoufei.h"
#include "runtime/core/runtime_fault.h"

namespace desk {

price_list::price_list(uo_shoufei& panel, QString name)
    : qor_datawindow(panel, std::move(name)), panel_(panel)
{
    require_dataobject(u"dw_shoufeijiage");
    set_quiet_errors(true);
    set_highlight_current_row(true);
    set_vertical_scroll_bar(true);
}

void price_list::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    setconstraint(1, "H",
                  {"收费代码_t,1,1,1,1,2,2,0,0,1,0,0,1,", "拼音代码_t,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "项目名称_t,1,3,1,1,2,2,0,0,1,0,0,1,", "项目单位_t,1,4,1,1,2,2,0,0,1,0,0,1,",
                   "收费价格_t,1,5,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(1, true);
    setconstraint(2, "H",
                  {"收费代码,1,1,1,1,2,2,0,0,1,0,0,1,", "拼音代码,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "项目名称,1,3,1,1,2,2,0,0,1,0,0,1,", "项目单位,1,4,1,1,2,2,0,0,1,0,0,1,",
                   "收费价格,1,5,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(2, true);
    // Needs the transaction set above.
    retrieve();
}

int price_list::narrow(const QString& typed)
{
    if (!set_filter(items_containing(typed)))
        throw runtime_fault(fault_code::malformed_text, "the price list cannot narrow to a typed text");
    // set_filter only takes the expression; filter applies it and gives the count by which
    // item_lines refuses (0), takes the item at once (1) or asks for a pick.
    const int left = filter();
    // After a count of 1 item_lines reads the item through get_row, so the first row has to be
    // current. An empty list has no row to set.
    if (left > 0)
        set_row(1);
    highlight_current_row();
    return left;
}

void price_list::clear_narrowing()
{
    // Each new form and each line the cashier moves to comes here: where the whole list is shown
    // already, filtering again would only sort the 5,000 items anew by pinyin.
    if (!store().filter_text().isEmpty() || store().filtered_count() > 0) {
        (void)set_filter(u"");
        filter();
    }
    highlight_current_row();
}

long price_list::keydown(key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    if (pressed != key::enter)
        return 0;
    panel_.pick_item();
    return 1;
}

void price_list::getfocus()
{
    qor_datawindow::getfocus();
    // There may be no current row yet; the first one then gives Enter something to pick.
    if (get_row() < 1 && row_count() > 0)
        set_row(1);
    highlight_current_row();
}

} // namespace desk
