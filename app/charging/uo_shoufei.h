#pragma once

#include "app/charging/invoice_header.h"
#include "app/charging/item_lines.h"
#include "app/charging/price_list.h"
#include "app/charging/receipt.h"
#include "app/charging/uo_kapiaobutton.h"
#include "app/common/desk.h"
#include "layout/panel/qor_panel.h"

#include <QObject>

namespace desk {

/// The charging panel (门诊收费): the header of the form being filled, its five item lines with the
/// bar of charging commands beside them, and the price list below. It keeps the state of the form on
/// screen: its invoice number and whether it may take refund lines.
///
/// The form is either one in use (a prepared header not stored yet, on the current number of the book
/// in use) or a stored receipt (recalled, or left on screen after its charge when the books ran out);
/// a stored one is never charged again, and its lines are never written into.
class uo_shoufei : public qor_panel {
public:
    uo_shoufei(control_host& host, QString name);

    void constructor() override;

    /// A new form (换票): offers to void the number on the form where it was never used, takes the
    /// number of the book in use and clears header and lines. Where there is no number it says why
    /// and leaves the form as it was.
    void huanpiao();
    /// The bar's commands: "T" recall, "Z" void, "H" new form, "S" charge, "C" reprint, "Q" exit.
    void command(const QString& code);

    /// A typed code fits several items: the cashier picks one in the price list first, and whatever
    /// left the code cell waits for that. The focus goes to the price list once the event that left
    /// the cell is over, since the data window keeps the focus in a refused cell until then.
    void send_to_price_list();
    /// The focus is on its way from the code cell to the price list.
    bool handing_to_price_list() const { return handing_over_; }
    /// The price list's Enter: its current item into the item lines' current line.
    void pick_item();
    /// The item lines moved to another line: the price list shows every item again, and no pick is
    /// awaited.
    void line_changed();
    /// After the header was retrieved: the stored lines of that receipt, locked.
    void show_stored_lines();

    /// The invoice number of the form in use.
    QString dangqianph;
    /// Lines with a quantity of zero or less are allowed on this form.
    bool tuipiaoshouquan = false;

    uo_kapiaobutton uo_1;
    item_lines sf;
    price_list jg;
    invoice_header fp;

private:
    /// The new form on `number`: header and five blank lines, the cursor in 交费人员 and line 1's code
    /// next.
    void fresh_form(const QString& number);
    /// The form shows what the books hold of a receipt just stored or voided, in case no new form
    /// can follow it.
    void show_books(const receipt_header& stored);
    void recall();
    void void_form();
    void charge();
    void back_to_lines();
    void reprint();
    void leave();

    QString cashier_; ///< the operator who signed in, written into each form
    /// The header shows a stored receipt.
    bool stored_on_screen_ = false;
    /// The cashier was sent to the price list to pick an item for the current line.
    bool picking_ = false;
    bool handing_over_ = false;
    /// What waits for the end of the present event; gone with the panel.
    QObject later_;
};

} // namespace desk
