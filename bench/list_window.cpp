/*
 * Shows any data object of the books in a plain window, for measuring the list without a desk
 * window around it. The window type is registered under a name, opened by list_window and filled
 * with one data window, dw_1. The constructor sets the data object and the connection but
 * retrieves nothing; that is left to the caller.
 */
#include "bench/list_window.h"

#include "runtime/sql/transaction.h"
#include "runtime/ui/window_registry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>

#include <stdexcept>

namespace bench {

namespace {

class list_sheet : public vx::window {
public:
    list_sheet() : window({.type = vx::window_type::main, .title = "清单", .place = {0, 0, 3840, 2800}})
    {
        list.set_position(0, 0);
        list.set_size(3800, 2600);
    }

    QWidget* view() { return surface()->findChild<QWidget*>("dw_1"); }

    // Built before the constructor's body runs, so the body can already place and size it.
    qor_datawindow list{*this, "dw_1"};
};

// Initialised for its effect: registration happens as the program loads.
const bool registered = vx::register_window<list_sheet>("bench_list_sheet");

} // namespace

list_window::list_window(QStringView data_object) : shown_(vx::open_window<list_sheet>())
{
    if (!list().set_dataobject(data_object))
        throw std::runtime_error("no data object " + data_object.toString().toStdString());
    list().set_transaction(vx::sqlca);
    QApplication::processEvents();
}

list_window::~list_window()
{
    vx::close_window(*shown_);
    QApplication::processEvents();
}

qor_datawindow& list_window::list()
{
    // The cast holds because the constructor opens no other type.
    return static_cast<list_sheet*>(shown_)->list;
}

QWidget* list_window::view()
{
    return static_cast<list_sheet*>(shown_)->view();
}

QWidget* list_window::rows()
{
    return static_cast<QAbstractScrollArea*>(view())->viewport();
}

void list_window::repaint()
{
    // Paints before returning, where update() would only queue it.
    view()->repaint();
}

} // namespace bench
