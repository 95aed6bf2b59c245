/*
 * Works the charging window from a filled form to the next one and times the part after the
 * payment is confirmed. fill_form writes straight into the panel's stores, then charge gives the
 * command and answers the payment dialog from a timer. The window stays open between customers, so
 * one sheet can take many in turn.
 */
#include "bench/charging_sheet.h"

#include "app/charging/charging_form.h"
#include "bench/shown_window.h"
#include "runtime/ui/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <stdexcept>

namespace bench {

charging_sheet::charging_sheet() : window_(vx::open_window<desk::win_menzhenshoufei>())
{
    if (!window_)
        throw std::runtime_error("the charging window does not open");
    repaint();
}

charging_sheet::~charging_sheet()
{
    vx::close_window(*window_);
    QApplication::processEvents();
}

void charging_sheet::fill_form(int customer)
{
    if (!panel().fp.set_item(1, u"姓名", "张三"))
        throw std::runtime_error("the form takes no payer");
    // Rows count from 1: customer 0 takes price rows 2, 3 and 4, customer 1 takes 5, 6 and 7. The
    // remainder keeps to the first 100 rows, which the price list must have.
    for (int line = 1; line <= 3; ++line)
        desk::take_item(panel().sf.store(), line, panel().jg.store(), 1 + (customer * 3 + line) % 100);
}

double charging_sheet::charge()
{
    // Kept to compare afterwards: a completed charge moves the form on to another number.
    const QString number = panel().dangqianph;
    QElapsedTimer confirmed;
    // The payment dialog waits in an event loop of its own; the cashier confirms it there.
    QTimer::singleShot(0, [&confirmed] {
        // Must be queued before the command, which does not return while the dialog is up. Without
        // a dialog or button the clock stays unstarted, and that is reported below.
        QWidget* dialog = shown_window("win_shoufei");
        auto* confirm = dialog ? dialog->findChild<QAbstractButton*>("cb_1") : nullptr;
        if (!confirm)
            return;
        confirmed.start();
        confirm->click();
    });
    panel().command("S");
    repaint();
    if (!confirmed.isValid() || panel().dangqianph == number)
        throw std::runtime_error("the charge did not go through");
    return static_cast<double>(confirmed.nsecsElapsed()) / 1e9;
}

void charging_sheet::repaint()
{
    repaint_window("win_menzhenshoufei");
}

} // namespace bench
