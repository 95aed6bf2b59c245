#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/look.h"
#include "runtime/ui/key.h"

#include <QPointer>
#include <QString>

#include <memory>

class QTimer;
class QWidget;

namespace vx {

class control_host;
class window;

/// A control of a window: it owns its Qt widget, it is not one. Its geometry is kept in layout units
/// relative to its host's client area (see runtime/core/geometry.h) and pushed to the widget in
/// pixels. A size may be zero or negative, as a layout computes it; such a control is simply hidden.
///
/// Events are the virtual functions below and those of the derived kinds; an override calls its
/// base first. `constructor` is raised once the whole window has been made, before the window's
/// `open`. Because `resize` is the event, the size is set with set_size() and the place with
/// set_position(); each raises `resize` as the desk expects, synchronously and in units.
///
/// Properties that a kind has no use for (the text of a scroll bar) are kept and not shown.
///
/// A kind made elsewhere (the data-window control, the print preview) derives from control, hands
/// its own widget to the protected constructor, and raises its own events through dispatch()
/// (dispatch.h); keys, focus and access keys reach it as they reach every control.
class control {
public:
    virtual ~control();
    control(const control&) = delete;
    control& operator=(const control&) = delete;

    /// Also the widget's objectName, by which tests find it.
    const QString& name() const { return name_; }
    control_host& parent() const { return host_; }
    window& parent_window() const;

    // Geometry, in units.
    int x() const { return place_.x; }
    int y() const { return place_.y; }
    int width() const { return place_.width; }
    int height() const { return place_.height; }
    rect geometry() const { return place_; }
    void set_position(int x, int y);
    /// Raises `resize` (sizetype 0) with the new size, also when it is the same.
    void set_size(int width, int height);
    void set_x(int x) { set_position(x, place_.y); }
    void set_y(int y) { set_position(place_.x, y); }
    void set_width(int width) { set_size(width, place_.height); }
    void set_height(int height) { set_size(place_.width, height); }
    /// Where the control lies in pixels of its host.
    rect pixels() const { return to_pixels(place_); }

    virtual QString text() const { return text_; }
    virtual void set_text(const QString& text);
    const vx::font& font() const { return font_; }
    void set_font(const vx::font& face);
    colour text_colour() const { return text_colour_; }
    void set_text_colour(colour ink);
    colour background_colour() const { return background_; }
    void set_background_colour(colour fill);
    border_style border() const { return border_; }
    void set_border(border_style style);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    /// 0: not reached by Tab. Tab goes through a window's controls by ascending number, into a user
    /// object's controls where the user object stands.
    int tab_order() const { return tab_order_; }
    void set_tab_order(int order);
    const QString& tag() const { return tag_; }
    void set_tag(const QString& tag) { tag_ = tag; }
    /// The mouse pointer over the control: "Arrow!", "HyperLink!", "IBeam!", "HourGlass!", "Cross!",
    /// "SizeNS!", "SizeWE!"; anything else is the arrow.
    const QString& pointer() const { return pointer_; }
    void set_pointer(const QString& name);
    /// On: the control lies in front of the controls of its host that overlap it, also of those made
    /// after it; among such controls the one made later is in front.
    bool bring_to_top() const { return bring_to_top_; }
    void set_bring_to_top(bool on);

    void set_focus();
    /// Raises `timer` every so many seconds; 0 stops it.
    void set_timer(double seconds);
    /// Delivers a key to the control synchronously, as if typed: `keydown` runs, then what the key
    /// does (a Tab moves the focus on). Answers whether anything took the key.
    bool send_key(vx::key pressed, unsigned flags = 0);

    // Events.
    virtual void constructor() {}
    virtual void resize(int sizetype, int newwidth, int newheight);
    virtual void getfocus() {}
    virtual void losefocus() {}
    /// Not 0: the key is taken and goes no further.
    virtual long keydown(vx::key pressed, unsigned flags);
    virtual void timer() {}

    /// The control that owns a widget (or one of its ancestors), or null.
    static control* owner_of(const QWidget* widget);

protected:
    /// Takes `widget` over and places it on `host`.
    control(control_host& host, QString name, QWidget* widget);

    QWidget* widget() const;
    /// Shows the border; the default does it for widgets that are frames.
    virtual void show_border(border_style style);
    /// Where the text and background colours go; the default sets the widget's palette.
    virtual void show_colours(colour ink, colour fill);
    /// Pushes geometry and visibility to the widget.
    virtual void place_widget();
    /// The letter after "&" in the text of a control that Alt with the letter presses ("确认[&O]");
    /// none for the kinds that have no access key.
    virtual QChar access_key() const { return {}; }
    /// Whether pressing the mouse on the control gives it the focus; asked by show_focus_policy().
    virtual bool focus_on_click() const { return true; }
    /// Lets the widget take the focus by the mouse or not, as focus_on_click() now answers.
    void show_focus_policy();
    /// What the access key does: a button is clicked, at once.
    virtual void press() {}
    /// The user leaves the control or presses Enter in it: an edit raises `modified` here.
    virtual void finish_editing() {}
    /// What a key does inside the control beyond what its widget does with it: a data window moves
    /// between its cells with Tab, Enter and the arrows. Asked for each key that reaches the control,
    /// typed or sent with send_key(), once `keydown` has answered 0 and before the window's access keys,
    /// Tab, Enter and Escape. True takes the key: it goes neither to the window nor to the widget.
    /// Raised as an event is (dispatch.h): a fault in it is reported and leaves the key untaken.
    virtual bool take_key(vx::key /*pressed*/, unsigned /*flags*/) { return false; }

private:
    friend class control_host;
    friend class window;
    friend class key_watch;
    friend class tab;

    control_host& host_;
    QString name_;
    QPointer<QWidget> widget_;
    rect place_;
    QString text_;
    vx::font font_;
    colour text_colour_ = colours::window_text;
    colour background_ = colours::button_face;
    border_style border_ = border_style::none;
    bool enabled_ = true;
    bool visible_ = true;
    int tab_order_ = 0;
    QString tag_;
    QString pointer_ = "Arrow!";
    bool bring_to_top_ = false;
    std::unique_ptr<QTimer> timer_;
    /// Between the key watch's `getfocus` and `losefocus` for this control, so that each is raised once.
    bool focused_ = false;
};

/// Sets a control where its window's design has it: its place and size in layout units and its face,
/// and its text unless `text` is empty. Each window builds its controls with this.
void place(control& made, rect at, const font& face, const QString& text = {});
/// The same in the face that the control has.
void place(control& made, rect at, const QString& text = {});

} // namespace vx
