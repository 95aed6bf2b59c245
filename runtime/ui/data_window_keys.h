#pragma once

#include <QObject>

namespace vx {

class datawindow;

/// Watches the focus and the clicks of a data window's own widgets (the view and the cell editor with
/// its parts) for the control: the focus leaving it, and a click as an action of the user.
class data_window_keys : public QObject {
public:
    explicit data_window_keys(datawindow& owner) : owner_(owner) {}

    /// Watches a widget and everything on it.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    datawindow& owner_;
};

} // namespace vx
