#pragma once

#include "app/charging/win_shoufeiqingkuang.h"
#include "bench/periods.h"
#include "layout/datawindow/qor_datawindow.h"

namespace bench {

/// The receipts browser open at the desk; closed when it goes. Throws std::runtime_error where it
/// does not do what the cashier asks.
class browser_sheet {
public:
    browser_sheet();
    ~browser_sheet();
    browser_sheet(const browser_sheet&) = delete;
    browser_sheet& operator=(const browser_sheet&) = delete;

    /// Types the period's start and end as the cashier types them.
    void type_period(const period& shown);
    /// The bar's command, such as "C" to list and "D" for the next page; then paints.
    void command(const QString& code);
    /// The list of charged receipts.
    qor_datawindow& charged();
    /// A click on the title of a column of the charged receipts; then paints.
    void click_title(const QString& column);

private:
    void repaint();

    desk::win_shoufeiqingkuang* window_;
};

} // namespace bench
