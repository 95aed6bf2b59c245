/*
 * Drives the receipts browser as a cashier would and paints after commands and title clicks, so
 * that a caller's timing takes in the drawing. The constructor opens the window and keeps the
 * pointer that commands go through; the fields and the list are looked up by widget name at each
 * use. A period must be typed before the command that lists it, since typing neither lists nor
 * paints.
 */
#include "bench/browser_sheet.h"

#include "bench/shown_window.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/window_registry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace bench {

namespace {

/// A widget of the browser that is open.
QWidget* widget_named(const QString& name)
{
    return widget_in("win_shoufeiqingkuang", name);
}

/// Puts a time into a field as typed, and leaves it.
void fill(const QString& name, const QString& text)
{
    // The lookup finds the Qt widget; owner_of leads back to the framework's control, and the cast
    // gives null where that is not a masked edit.
    auto* field = dynamic_cast<vx::masked_edit*>(vx::control::owner_of(widget_named(name)));
    if (!field)
        throw std::runtime_error("no field " + name.toStdString());
    field->set_text(text);
    // Called by hand after set_text, to stand for leaving the field.
    field->modified();
}

} // namespace

browser_sheet::browser_sheet() : window_(vx::open_window<desk::win_shoufeiqingkuang>())
{
    if (!window_)
        throw std::runtime_error("the browser does not open");
    repaint();
}

browser_sheet::~browser_sheet()
{
    vx::close_window(*window_);
    // Works off events still queued from the closing here, not in whatever is measured next.
    QApplication::processEvents();
}

void browser_sheet::type_period(const period& shown)
{
    fill("em_1", vx::to_text(shown.begin));
    fill("em_2", vx::to_text(shown.end));
}

void browser_sheet::command(const QString& code)
{
    window_->uo.command(code);
    repaint();
}

qor_datawindow& browser_sheet::charged()
{
    auto* list = dynamic_cast<qor_datawindow*>(vx::control::owner_of(widget_named("lp")));
    if (!list)
        throw std::runtime_error("no list of charged receipts");
    return *list;
}

void browser_sheet::click_title(const QString& column)
{
    const QString title = column + "_t";
    // describe answers in text, so each figure is converted: a title at x 100 with width 80 is
    // clicked at x 140.
    const auto at = [&](const QString& attribute) { return charged().describe(title + attribute).toInt(); };
    const QPoint middle(at(".x") + at(".width") / 2, at(".y") + at(".height") / 2);
    QTest::mouseClick(static_cast<QAbstractScrollArea*>(widget_named("lp"))->viewport(), Qt::LeftButton, {},
                      middle);
    repaint();
}

void browser_sheet::repaint()
{
    repaint_window("win_shoufeiqingkuang");
}

} // namespace bench
