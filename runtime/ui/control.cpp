/*
 * Keeps a control's geometry, looks and visibility as its own state and pushes changes to the Qt
 * widget it owns. Setters for geometry, colours and border store the value first, then call an
 * overridable step, so a derived kind can change how a value is shown without changing what is
 * kept. Changes of place, size, visibility or stacking are also reported to the host through
 * placed(). The widget carries a pointer back to its control, which owner_of() follows from a
 * widget inside it.
 */
#include "runtime/ui/control.h"

#include "runtime/ui/control_host.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/event_timer.h"
#include "runtime/ui/qt/key_watch.h"
#include "runtime/ui/qt/look.h"
#include "runtime/ui/tab.h"
#include "runtime/ui/window.h"

#include <QFrame>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vx {

// The control joins the host's list before adopt() runs, and adopt() gives the widget its parent
// before it is coloured and placed. The control's virtual functions called here run in this
// class's versions, because the derived part does not exist yet.
control::control(control_host& host, QString name, QWidget* widget)
    : host_(host), name_(std::move(name)), widget_(widget)
{
    widget->setObjectName(name_);
    // Stored as a control* turned into void*, so owner_of() has to cast it back to exactly
    // control*, not to a derived kind.
    widget->setProperty("vx_control", QVariant::fromValue(static_cast<void*>(this)));
    host_.controls_.push_back(this);
    host_.adopt(*this);
    widget->setFont(qt::to_qfont(font_));
    show_colours(text_colour_, background_);
    place_widget();
}

control::~control()
{
    // A focus request still waiting in the window would otherwise be left pointing at a destroyed
    // control.
    if (parent_window().pending_focus_ == this)
        parent_window().pending_focus_ = nullptr;
    std::erase(host_.controls_, this);
    host_.release(*this);
    // widget_ turns null by itself if Qt has already deleted the widget with its parent, so it is
    // not deleted twice. The property is cleared first, so that owner_of() does not answer this
    // half-destroyed control while the widget is torn down.
    if (widget_) {
        widget_->setProperty("vx_control", QVariant());
        delete widget_.data();
    }
}

QWidget* control::widget() const
{
    return widget_;
}

window& control::parent_window() const
{
    return host_.host_window();
}

void control::set_position(int x, int y)
{
    place_.x = x;
    place_.y = y;
    place_widget();
    host_.placed(*this);
}

void control::set_size(int width, int height)
{
    place_.width = width;
    place_.height = height;
    place_widget();
    host_.placed(*this);
    // The event comes last, so its handler finds the new size stored, the widget placed and the
    // host told.
    resize(0, width, height);
}

void control::resize(int /*sizetype*/, int /*newwidth*/, int /*newheight*/) {}

long control::keydown(vx::key /*pressed*/, unsigned /*flags*/)
{
    return 0;
}

void control::set_text(const QString& text)
{
    text_ = text;
}

void control::set_font(const vx::font& face)
{
    font_ = face;
    widget_->setFont(qt::to_qfont(face));
}

void control::set_text_colour(colour ink)
{
    text_colour_ = ink;
    show_colours(text_colour_, background_);
}

void control::set_background_colour(colour fill)
{
    background_ = fill;
    show_colours(text_colour_, background_);
}

void control::show_colours(colour ink, colour fill)
{
    QPalette palette = widget_->palette();
    const QColor text = qt::to_qcolor(ink);
    const QColor back = qt::to_qcolor(fill);
    // Text colours go to the active and inactive groups only, so a disabled control keeps its
    // palette's disabled text colour. The fill below goes to all groups.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(fill != colours::transparent);
}

void control::set_border(border_style style)
{
    border_ = style;
    show_border(style);
}

void control::show_border(border_style style)
{
    auto* frame = qobject_cast<QFrame*>(widget_.data());
    if (!frame)
        return;
    switch (style) {
    case border_style::none:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case border_style::box:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        break;
    case border_style::lowered:
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        break;
    case border_style::raised:
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        break;
    }
}

void control::set_enabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void control::set_visible(bool visible)
{
    visible_ = visible;
    place_widget();
    host_.placed(*this);
}

void control::set_tab_order(int order)
{
    tab_order_ = order;
    show_focus_policy();
}

void control::show_focus_policy()
{
    // A widget that never takes the focus stays so; the runtime's own walk of tab stops reads
    // tab_order, so Qt's Tab focus only keeps the widget able to take the focus from code.
    if (widget_->focusPolicy() == Qt::NoFocus)
        return;
    // With focus on click, order 10 gives StrongFocus, while order 0 gives ClickFocus, which the
    // mouse reaches but Qt's Tab does not.
    if (focus_on_click())
        widget_->setFocusPolicy(tab_order_ > 0 ? Qt::StrongFocus : Qt::ClickFocus);
    else
        widget_->setFocusPolicy(Qt::TabFocus);
}

void control::set_pointer(const QString& name)
{
    pointer_ = name;
    const Qt::CursorShape shape = qt::to_cursor(name);
    // Unsetting lets the widget follow its parent's cursor again instead of holding an arrow of
    // its own.
    if (shape == Qt::ArrowCursor)
        widget_->unsetCursor();
    else
        widget_->setCursor(shape);
}

void control::set_bring_to_top(bool on)
{
    bring_to_top_ = on;
    // Off does not lower the widget here; it ends the raising that adopt() repeats whenever a
    // control is added.
    if (on)
        widget_->raise();
    host_.placed(*this);
}

void control::place_widget()
{
    if (dynamic_cast<tab*>(&host_))
        return; // a page: the tab places it
    const rect at = pixels();
    // A zero or negative size hides the widget while visible_ stays true, so it comes back once
    // both sizes are positive. The test is on units: a small positive size may come to 0 pixels,
    // hence the minimum of 1 below.
    const bool seen = visible_ && place_.width > 0 && place_.height > 0;
    if (seen)
        widget_->setGeometry(at.x, at.y, std::max(at.width, 1), std::max(at.height, 1));
    widget_->setVisible(seen);
}

void control::set_focus()
{
    window& on = parent_window();
    // A sheet's widgets lie in its frame's window, which shows long before the sheet does: focus
    // given to a sheet that is not shown yet would show it half made, before its open event is done.
    if (!on.is_open() || !on.outer_ || !on.outer_->isVisible()) {
        // The window has one slot, so a later request replaces an earlier one.
        on.pending_focus_ = this;
        return;
    }
    widget_->setFocus(Qt::OtherFocusReason);
}

void control::set_timer(double seconds)
{
    qt::run_every(timer_, seconds, [this] { dispatch([this] { timer(); }); });
}

bool control::send_key(vx::key pressed, unsigned flags)
{
    return qt::send_key(*widget_, pressed, flags);
}

// Climbs to the nearest ancestor marked with vx_control. The mark is looked for before the stop at
// a window, so a marked widget that is itself a window is still found. The stop keeps a window
// parented to a control's widget from counting as part of that control.
control* control::owner_of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant held = w->property("vx_control");
        if (held.isValid())
            return static_cast<control*>(held.value<void*>());
        if (w->isWindow() || w->property("vx_window").isValid())
            break;
    }
    return nullptr;
}

void place(control& made, rect at, const font& face, const QString& text)
{
    // The face first: a drop-down list takes the height of its edit field from it as it is sized.
    made.set_font(face);
    place(made, at, text);
}

void place(control& made, rect at, const QString& text)
{
    // Position goes first, so the `resize` raised by set_size() finds the control in its final
    // place. Empty text leaves the present text alone instead of clearing it.
    made.set_position(at.x, at.y);
    made.set_size(at.width, at.height);
    if (!text.isEmpty())
        made.set_text(text);
}

} // namespace vx
