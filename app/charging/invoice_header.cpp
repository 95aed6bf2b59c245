/*
 * Sets up the header of the charging form and ties its events to the panel. constructor ends in
 * zengjia, so the control opens on a new form; zengjia leaves one blank row and then calls the
 * panel's huanpiao, and retrieveend has the panel show the lines of the receipt just read.
 */
#include "app/charging/invoice_header.h"

#include "app/charging/uo_shoufei.h"
#include "app/common/enter_moves_on.h"

namespace desk {

invoice_header::invoice_header(uo_shoufei& panel, QString name)
    : qor_datawindow(panel, std::move(name)), panel_(panel)
{
    require_dataobject(u"dw_fapiao");
    set_quiet_errors(true);
    set_border(border_style::raised);
}

void invoice_header::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    setconstraint(1, "D",
                  {"流水编号_t,1,1,1,1,0,5,0,0,0,1,0,0,", "流水编号,1,2,1,1,0,5,0,0,1,1,0,1,",
                   "TISHI,1,3,4,1,0,5,0,0,1,1,0,1,", "发票编号_T,1,7,1,1,0,5,0,0,0,1,0,0,",
                   "发票编号,1,8,1,1,0,5,0,0,1,1,0,1,", "姓名_t,2,1,1,1,0,5,0,0,0,1,0,0,",
                   "姓名,2,2,1,1,0,5,0,0,1,1,0,1,", "科室_t,2,3,1,1,0,5,0,0,0,1,0,0,",
                   "科室,2,4,1,1,0,5,0,0,1,1,0,1,", "发生时间_t,2,5,1,1,0,5,0,0,0,1,0,0,",
                   "发生时间,2,6,1,1,0,5,0,0,1,1,0,1,", "作废_t,2,7,1,1,0,5,0,0,0,1,0,0,",
                   "作废,2,8,1,1,0,5,0,0,1,1,0,1,"});
    setuselayout(1, true);
    zengjia();
}

void invoice_header::zengjia()
{
    qor_datawindow::zengjia();
    reset();
    // After the reset the inserted row is the only one, and it is made current before the panel is
    // called.
    scroll_to_row(insert_row(0));
    panel_.huanpiao();
}

long invoice_header::keydown(key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    // The base class handles the key first, but the answer comes from enter_moves_on.
    return enter_moves_on(*this, pressed);
}

void invoice_header::retrieveend(int rowcount)
{
    qor_datawindow::retrieveend(rowcount);
    panel_.show_stored_lines();
}

} // namespace desk
