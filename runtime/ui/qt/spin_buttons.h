#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace vx {

/// The up and down buttons at the right of a field that spins: a press steps the field once, and
/// held down it goes on stepping, as the Up and Down keys do. The field keeps the focus.
class spin_buttons : public QWidget {
public:
    /// `step` is called with +1 for up and -1 for down.
    spin_buttons(QWidget& field, std::function<void(int)> step);

    /// How wide the buttons stand at the field's right edge, for the field's text to keep clear of.
    static int width_for(const QWidget& field);
    /// Keeps the buttons at the field's right edge, within its frame.
    void follow_field();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// +1 in the upper half, -1 in the lower.
    int direction_at(int y) const;

    std::function<void(int)> step_;
    QTimer* repeat_;
    int pressed_ = 0;
};

} // namespace vx
