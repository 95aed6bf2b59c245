#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A straight line from (begin_x, begin_y) to (end_x, end_y), in units of its host; `thickness` in
/// units down (4 to the pixel). Its geometry is the box around it.
class line : public control {
public:
    line(control_host& host, QString name);

    void set_ends(int begin_x, int begin_y, int end_x, int end_y);
    int begin_x() const { return begin_x_; }
    int begin_y() const { return begin_y_; }
    int end_x() const { return end_x_; }
    int end_y() const { return end_y_; }
    int thickness() const { return thickness_; }
    void set_thickness(int thickness);
    colour line_colour() const { return colour_; }
    void set_line_colour(colour ink);

private:
    friend class line_widget;
    void reach();

    int begin_x_ = 0;
    int begin_y_ = 0;
    int end_x_ = 0;
    int end_y_ = 0;
    int thickness_ = 4;
    colour colour_ = colours::black;
};

} // namespace vx
