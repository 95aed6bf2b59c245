#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/control_host.h"

#include <memory>

namespace vx {

class user_object_scrolling;

/// How a scroll bar of a user object was worked, as `hscroll` and `vscroll` hear it. On the
/// horizontal bar "up" is to the left and "down" to the right. thumb_track is the slider dragged or
/// the wheel turned; thumb_position the contents brought back because less is left to show; top the
/// bar turned off.
enum class scroll_code : unsigned {
    line_up,
    line_down,
    page_up,
    page_down,
    thumb_position,
    thumb_track,
    top,
    bottom,
};

/// How far one scroll bar moves the contents: units for a click on an arrow, and arrow-clicks for a
/// click in the track.
struct scroll_steps {
    int units_per_line = 100;
    int lines_per_page = 10;
};

/// A control that holds controls of its own, placed relative to its client area; the desk's panels
/// derive from it. It may also be a page of a tab (see tab.h), whose label is its text.
///
/// A user object may have a scroll bar along its foot, one down its right edge, or both. They scroll
/// over what its controls cover: from its top-left corner to the farthest right and lowest edge of
/// a shown control, of which the part beside the bars is in view; a bar with nothing more to show
/// stays, disabled. Scrolling moves every control by the distance scrolled, so that the controls'
/// x and y stay where they are seen, relative to the client area; then `hscroll` or `vscroll` is
/// raised with how the bar was worked and the new position. A handler that puts a control back
/// keeps it in view, in place: what scrolled past is measured from the controls as they then lie,
/// whenever one of them is moved, sized, shown or hidden (but not while a scroll is being told), and
/// whenever the user object itself is. The mouse wheel over the user object turns the vertical bar,
/// or the horizontal one where there is none.
class user_object : public control, public control_host {
public:
    user_object(control_host& host, QString name);
    ~user_object() override;
    window& host_window() override { return parent_window(); }

    bool horizontal_scroll_bar() const;
    bool vertical_scroll_bar() const;
    void set_horizontal_scroll_bar(bool shown);
    void set_vertical_scroll_bar(bool shown);
    /// Units per column and columns per page of the horizontal bar.
    void set_horizontal_steps(scroll_steps steps);
    /// Units per line and lines per page of the vertical bar.
    void set_vertical_steps(scroll_steps steps);
    /// How far the contents are scrolled, in units from their start; 0 without the bar.
    int horizontal_scroll_position() const;
    int vertical_scroll_position() const;
    /// How far they can be scrolled.
    int horizontal_scroll_limit() const;
    int vertical_scroll_limit() const;

    /// The contents have been scrolled across (or down) to `scrollpos` units; `scrollcode` is a
    /// scroll_code.
    virtual void hscroll(unsigned /*scrollcode*/, int /*scrollpos*/) {}
    virtual void vscroll(unsigned /*scrollcode*/, int /*scrollpos*/) {}

protected:
    QWidget* surface() override { return widget(); }
    void adopt(control& child) override;
    void placed(control& child) override;
    void place_widget() override;
    void show_border(border_style style) override;

private:
    friend class user_object_scrolling;
    user_object_scrolling& scrolling();

    std::unique_ptr<user_object_scrolling> scrolling_; ///< made with the first scroll bar
};

} // namespace vx
