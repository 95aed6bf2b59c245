#pragma once

#include "app/common/desk.h"
#include "layout/datawindow/qor_datawindow.h"

namespace desk {

class uo_shoufei;

/// The item lines of the charging form (sf): five lines, each filled by typing a charge code or the
/// pinyin initials of an item, and its quantity. A text that fits one item takes it; one that fits
/// several leaves the line as it was, sends the cashier to the price list to pick, and stops whatever
/// left the cell (a Tab, a move to another line, a command); one that fits none is refused with a
/// notice. A quantity of zero or less, read as the line holds it (to the hundredth), needs an
/// administrator's authorisation once per form.
class item_lines : public qor_datawindow {
public:
    item_lines(uo_shoufei& panel, QString name);

    void constructor() override;
    long keydown(key pressed, unsigned flags) override;
    void rowfocuschanged(int currentrow) override;
    long itemchanged(int row, const dwobject& dwo, const QString& data) override;

    /// Locks code, quantity and price: the lines of a stored receipt.
    void lock();

private:
    long code_typed(int row, const QString& data);
    long quantity_typed(const QString& data);

    uo_shoufei& panel_;
};

} // namespace desk
