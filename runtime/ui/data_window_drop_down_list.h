#pragma once

#include "runtime/ui/data_window_choices.h"

#include <QWidget>

#include <functional>

namespace vx {

/// The open list of a drop-down: a popup below its cell that shows the entries, up to ten at a time,
/// with one of them highlighted. Up, Down, Page Up, Page Down, Home and End move the highlight, Enter
/// or a click picks an entry, Escape or a click elsewhere closes it without a pick. The source must
/// outlive it.
class drop_down_list : public QWidget {
public:
    drop_down_list(choice_source& choices, std::function<void(int entry)> picked);

    /// Shows the list below `cell`, `width` pixels wide, with `highlighted` (0 for none) in view.
    void open(QWidget& cell, int width, int highlighted);
    int highlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int shown_at_most = 10;

    /// The entry at a height within the list, 0 for none.
    int entry_at(double y);
    void highlight(int entry);
    void pick(int entry);

    choice_source& choices_;
    std::function<void(int)> picked_;
    int first_ = 1;
    int highlighted_ = 0;
};

} // namespace vx
