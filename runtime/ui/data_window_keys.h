#pragma once

#include <QObject>

namespace vx {

class datawindow;

/// Watches the focus of a data window's own widgets (the view and the cell editor with its parts) and
/// tells the control when it leaves them.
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
