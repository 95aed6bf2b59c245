#pragma once

#include "app/common/desk.h"
#include "layout/datawindow/qor_datawindow.h"

namespace desk {

class uo_shoufei;

/// The charging panel's price list (jg): every charge item, read once. A code typed into an item line
/// narrows it; Enter picks its current item into the line that the item lines stand on. The highlighted
/// row is always the current one, so the row that Enter picks is the one the cashier sees marked.
class price_list : public qor_datawindow {
public:
    price_list(uo_shoufei& panel, QString name);

    void constructor() override;
    /// Keeps only the items whose code or pinyin code contains `typed`, literally; the first of them
    /// becomes current. Answers how many are left.
    int narrow(const QString& typed);
    /// Shows every item again.
    void clear_narrowing();

    long keydown(key pressed, unsigned flags) override;
    void getfocus() override;

private:
    uo_shoufei& panel_;
};

} // namespace desk
