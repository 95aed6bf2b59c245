#pragma once

#include "layout/datawindow/qor_datawindow.h"
#include "runtime/ui/window.h"

namespace bench {

/// A sheet-sized window with one of the framework's data windows over all of it, showing a list of
/// the desk's books; open while it lives.
class list_window {
public:
    explicit list_window(QStringView data_object);
    ~list_window();
    list_window(const list_window&) = delete;
    list_window& operator=(const list_window&) = delete;

    qor_datawindow& list();
    /// The widget that takes the keys, and the one inside it that paints the rows and takes clicks.
    QWidget* view();
    QWidget* rows();
    /// Paints what changed, now.
    void repaint();

private:
    vx::window* shown_;
};

} // namespace bench
