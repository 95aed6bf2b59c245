#pragma once

#include "app/charging/win_menzhenshoufei.h"

namespace bench {

/// The charging window open at the desk, on the books that the desk is connected to; closed when it
/// goes. Throws std::runtime_error where the desk does not do what the cashier asks.
class charging_sheet {
public:
    charging_sheet();
    ~charging_sheet();
    charging_sheet(const charging_sheet&) = delete;
    charging_sheet& operator=(const charging_sheet&) = delete;

    desk::uo_shoufei& panel() { return window_->uo; }
    /// The form filled as the cashier fills it: a payer and three everyday examinations, different
    /// ones for each customer.
    void fill_form(int customer);
    /// The charge command, the payment dialog confirmed with the amount due: answers the seconds from
    /// the confirmation until the next form has been painted.
    double charge();
    /// Paints what changed, now.
    void repaint();

private:
    desk::win_menzhenshoufei* window_;
};

} // namespace bench
