// The charging panel's commands, as its bar raises them.

#include "app/charging/charging_form.h"
#include "app/charging/charging_notices.h"
#include "app/charging/receipt_print.h"
#include "app/charging/receipt_store.h"
#include "app/charging/tell.h"
#include "app/charging/uo_shoufei.h"
#include "app/common/desk.h"
#include "app/common/questions.h"
#include "app/shell/frame_paint.h"
#include "runtime/ui/window_registry.h"

#include <algorithm>

namespace desk {

void uo_shoufei::command(const QString& code)
{
    if (code == "T")
        recall();
    else if (code == "Z")
        void_form();
    else if (code == "H")
        huanpiao();
    else if (code == "S")
        charge();
    else if (code == "C")
        reprint();
    else if (code == "Q")
        leave();
}

void uo_shoufei::recall()
{
    open_window("win_tidan");
    const QString number = the_message().text;
    if (number.isEmpty())
        return;
    fp.retrieve({number});
    fp.set_enabled(false);
    sf.set_enabled(false);
}

// Voiding the form in use stores its header as voided and consumes its number; voiding a stored
// receipt writes its flag alone. Where it fails, the form shows what it showed before.
void uo_shoufei::void_form()
{
    if (fp.accept_text() == -1)
        return;
    receipt_header shown = form_of(fp.store(), sf.store()).header;
    if (fp.row_count() < 1 || shown.voided) {
        tell(voided_already);
        return;
    }
    if (!ask_before_destroying("您确认要作废当前选择的收费单据吗?") || shown.number.trimmed().isEmpty())
        return;
    if (state_of(sqlca, shown) == header_state::unstored && !ask_before_destroying(void_unused_question))
        return;
    if (const outcome voided = void_receipt(sqlca, shown); !voided.ok()) {
        tell(*voided.failure);
        return;
    }
    show_books(shown);
    huanpiao();
}

// Header, lines and the next number are stored together or not at all; then the receipt prints and
// the next form comes up. Esc in the payment leaves the form as typed.
void uo_shoufei::charge()
{
    if (fp.accept_text() == -1 || sf.accept_text() == -1) {
        // A code with several items waits for the cashier to pick one in the price list first.
        if (!picking_)
            tell(items_in_error);
        return;
    }
    receipt form = form_of(fp.store(), sf.store());
    if (const outcome refused = chargeable(sqlca, form); !refused.ok()) {
        tell(*refused.failure);
        back_to_lines();
        return;
    }
    open_with_parm("win_shoufei", amount_due(form.lines).text());
    const QString answer = the_message().text;
    if (answer == "0") {
        huanpiao();
        return;
    }
    if (answer != "1") {
        back_to_lines();
        return;
    }
    if (const outcome stored = charge_receipt(sqlca, form); !stored.ok()) {
        tell(*stored.failure);
        back_to_lines();
        return;
    }
    show_books(form.header);
    if (const receipt_printout printed = print_receipt(sqlca, form.header.number); printed.failure)
        tell(*printed.failure);
    huanpiao();
}

void uo_shoufei::reprint()
{
    const receipt shown = form_of(fp.store(), sf.store());
    if (shown.header.voided || sf.row_count() < 1) {
        tell({"提示", "您不能对作废发票重新打印!"});
        return;
    }
    if (state_of(sqlca, shown.header) == header_state::charged) {
        if (const receipt_printout printed = print_receipt(sqlca, shown.header.number); printed.failure)
            tell(*printed.failure);
    }
    huanpiao();
}

// A charge that stops short leaves the form to be typed on: the cursor goes back to where the cashier
// types next rather than stay on the bar's button. That is the payer while the form holds neither a
// payer nor a line, as a new form does, so that the name typed next does not land in a code cell;
// otherwise the item lines, where it stood when the command came.
void uo_shoufei::back_to_lines()
{
    const receipt form = form_of(fp.store(), sf.store());
    const bool untouched = form.header.payer.trimmed().isEmpty() &&
                           std::none_of(form.lines.begin(), form.lines.end(),
                                        [](const receipt_line& line) { return line.counts(); });
    if (untouched && fp.enabled()) {
        fp.set_focus();
        fp.set_column(u"姓名");
        return;
    }
    if (sf.enabled() && sf.row_count() >= 1)
        sf.set_focus();
}

// The window goes, and the main frame draws its wallpaper where it stood.
void uo_shoufei::leave()
{
    close_window(parent_window());
    paint_main_frame();
}

} // namespace desk
