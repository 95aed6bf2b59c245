#pragma once

#include <QAbstractScrollArea>

namespace vx {

class datawindow;

/// The widget of a data-window control: a scroll area whose viewport the control paints and whose
/// mouse, size and scroll events it handles. The vertical scroll bar counts rows, the horizontal one
/// pixels.
class data_window_view : public QAbstractScrollArea {
public:
    data_window_view();

    /// From here on its events reach the control, which is whole by then.
    void attach(datawindow& owner) { owner_ = &owner; }
    /// The control is going: no more events reach it.
    void detach() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    datawindow* owner_ = nullptr;
};

} // namespace vx
