#pragma once

#include "app/common/desk.h"
#include "layout/datawindow/qor_datawindow.h"

namespace desk {

class uo_shoufei;

/// The header of the charging form (fp): serial and invoice number, payer, department, date and void
/// flag of the receipt on screen, laid out on two rows. Retrieving a stored receipt into it brings its
/// lines along, locked.
class invoice_header : public qor_datawindow {
public:
    invoice_header(uo_shoufei& panel, QString name);

    void constructor() override;
    /// Clears the header to one blank row and starts a new form.
    void zengjia() override;
    long keydown(key pressed, unsigned flags) override;
    void retrieveend(int rowcount) override;

private:
    uo_shoufei& panel_;
};

} // namespace desk
