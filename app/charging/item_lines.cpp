/*
 * Reacts to what the cashier types into the item lines. itemchanged passes a code to code_typed,
 * which narrows the panel's price list and fills the line, asks for a pick or refuses, and a
 * quantity to quantity_typed, which may ask for a refund grant. The answers follow the ItemChanged
 * convention: 0 accepts the text, 1 refuses it and holds the focus, 2 drops the text but lets the
 * focus move.
 */
#include "app/charging/item_lines.h"

#include "app/charging/charging_form.h"
#include "app/charging/tell.h"
#include "app/charging/uo_shoufei.h"
#include "app/common/enter_moves_on.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/ui/window_registry.h"

namespace desk {

item_lines::item_lines(uo_shoufei& panel, QString name)
    : qor_datawindow(panel, std::move(name)), panel_(panel)
{
    require_dataobject(u"dw_shoufeimingxi");
    set_quiet_errors(true);
    set_highlight_current_row(true);
}

void item_lines::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    setconstraint(1, "H",
                  {"收费代码_t,1,1,1,1,2,2,0,0,1,0,0,1,", "项目名称_t,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "项目单位_t,1,3,1,1,2,2,0,0,1,0,0,1,", "数量_t,    1,4,1,1,2,2,0,0,1,0,0,1,",
                   "价格_t,1,5,1,1,2,2,0,0,1,0,0,1,", "合计_t,    1,6,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(1, true);
    // Titles and values use the same six grid columns, so a column moved in one list has to move
    // in the other.
    setconstraint(2, "H",
                  {"收费代码,1,1,1,1,2,2,0,0,1,0,0,1,", "项目名称,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "项目单位,1,3,1,1,2,2,0,0,1,0,0,1,", "数量,    1,4,1,1,2,2,0,0,1,0,0,1,",
                   "价格,    1,5,1,1,2,2,0,0,1,0,0,1,", "合计,    1,6,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(2, true);
    setconstraint(3, "S", {"SUM,1,1,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(3, true);
}

long item_lines::keydown(key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    return enter_moves_on(*this, pressed);
}

void item_lines::rowfocuschanged(int currentrow)
{
    qor_datawindow::rowfocuschanged(currentrow);
    panel_.line_changed();
}

long item_lines::itemchanged(int row, const dwobject& dwo, const QString& data)
{
    qor_datawindow::itemchanged(row, dwo, data);
    if (dwo.name == "收费代码")
        return code_typed(row, data);
    if (dwo.name == "数量")
        return quantity_typed(data);
    return 0;
}

long item_lines::code_typed(int row, const QString& data)
{
    // On the way to the price list the typed text has done its work: the narrowing stays for the pick.
    if (panel_.handing_to_price_list())
        return 2;
    if (data.isEmpty()) {
        panel_.jg.clear_narrowing();
        // Emptying the code clears the whole line: its row goes and a blank one is added at the
        // end, so the form keeps its number of lines.
        delete_row(row);
        insert_row(0);
        return 1;
    }
    switch (panel_.jg.narrow(data)) {
    case 0:
        tell({"提示", "您输入的收费代码错误,系统没有找到该收费项目!"});
        return 1;
    case 1:
        // narrow has made the single match current, so get_row points at it. take_item writes the
        // code itself, and 2 keeps the typed text, perhaps only pinyin initials, from replacing
        // it.
        take_item(store(), row, panel_.jg.store(), panel_.jg.get_row());
        return 2;
    default:
        panel_.send_to_price_list();
        return 1;
    }
}

long item_lines::quantity_typed(const QString& data)
{
    const std::optional<bool> refund = needs_refund_grant(store(), data);
    if (!refund)
        return 1;
    // A grant already given, kept in the panel, spares the cashier a second question.
    if (!*refund || panel_.tuipiaoshouquan)
        return 0;
    open_window("win_shouquan");
    // Any answer other than "true" counts as no grant, and the quantity is refused.
    if (the_message().text != "true")
        return 1;
    panel_.tuipiaoshouquan = true;
    return 0;
}

void item_lines::lock()
{
    // The counterpart of the unlocking in prepare_form.
    if (const QString refused = modify(u"收费代码.protect='1' 数量.protect='1' 价格.protect='1'");
        !refused.isEmpty())
        throw runtime_fault(fault_code::malformed_text, refused.toStdString());
}

} // namespace desk
