/*
 * Ties a window object to its Qt widgets: it builds them, turns stored units into pixels and
 * passes what the user does back as events. The constructor makes the client widget alone; build()
 * later gives it parent, flags, size and place, so until then set_position and set_size just
 * record values. Qt's resize, move and close events go from the widgets through window_registry to
 * user_resized, user_moved or close_window. last_resize_ and last_move_ hold what was reported
 * last, so that an echo from Qt raises no second event.
 */
#include "runtime/ui/window.h"

#include "runtime/ui/control.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/qt/activation.h"
#include "runtime/ui/qt/event_timer.h"
#include "runtime/ui/qt/look.h"
#include "runtime/ui/qt/stays_up.h"
#include "runtime/ui/qt/tab_stops.h"
#include "runtime/ui/qt/windows.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace vx {

namespace {

/// What a frame with a title bar adds to the client area, in pixels, whatever the window manager
/// draws: stored sizes then give the same client area everywhere.
constexpr extent titled_frame{6, 25};

// Minimised is tested first because a window minimised from the maximised state can carry both
// flags in Qt.
int sizetype_of(const QWidget& top)
{
    if (top.isMinimized())
        return 1;
    return top.isMaximized() ? 2 : 0;
}

/// The client area of a window, which tells the window what the user does to it.
class window_surface : public QWidget {
public:
    explicit window_surface(vx::window& owner) : owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // A sheet's client or a child window is not a top-level widget, so it reports 0 whatever
        // the state of the frame around it.
        window_registry::resized(owner_, size(), isWindow() ? sizetype_of(*this) : 0);
    }
    /// A window without a title bar keeps its border, drawn on the edge of the client area: a dark
    /// line around a raised bevel, which shows against whatever lies behind the window.
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (!isWindow() || !windowFlags().testFlag(Qt::FramelessWindowHint))
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        // The outline reaches one pixel past the rectangle's size, hence the -1: at 100 by 50
        // pixels it lies on columns 0 and 99 and rows 0 and 49, with the bevel just inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        // A sheet's client lies inside its sheet_frame, so its own position says nothing about the
        // sheet; the frame reports that instead.
        if (isWindow() || owner_.type() == window_type::child)
            window_registry::moved(owner_, pos());
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Accepted, the event would make Qt hide the widget before closequery has been asked.
        // Hiding is left to window_registry::finish.
        event->ignore();
        window_registry::close_box(owner_);
    }

private:
    vx::window& owner_;
};

/// The frame of a sheet on its frame's client area.
class sheet_frame : public QMdiSubWindow {
public:
    explicit sheet_frame(vx::window& owner) : owner_(owner) {}

protected:
    void moveEvent(QMoveEvent* event) override
    {
        QMdiSubWindow::moveEvent(event);
        window_registry::moved(owner_, pos());
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        window_registry::close_box(owner_);
    }
    /// Laid over the whole client area, a sheet of a fixed size takes the area's size, so that its
    /// panels lay out within what shows; set back, it has its own size again.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            // own_limits_ is filled on the way in and emptied on the way back, so a further state
            // change while maximised does not overwrite the saved limits with the relaxed ones.
            if (isMaximized() && !own_limits_) {
                own_limits_ = {minimumSize(), maximumSize()};
                setMinimumSize(0, 0);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else if (!isMaximized() && own_limits_) {
                setMinimumSize(own_limits_->first);
                setMaximumSize(own_limits_->second);
                own_limits_.reset();
            }
        }
        QMdiSubWindow::changeEvent(event);
    }

private:
    vx::window& owner_;
    std::optional<std::pair<QSize, QSize>> own_limits_;
};

/// What the title bar shows: nothing for a window without a title, where the platform would put the
/// program's name.
QString shown_title(const QString& title)
{
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

Qt::WindowFlags hints_of(const window_style& style)
{
    // CustomizeWindowHint turns off the platform's default decorations, so that the style alone
    // decides. FramelessWindowHint is also what window_surface::paintEvent looks for before it
    // draws a border.
    Qt::WindowFlags hints = Qt::CustomizeWindowHint;
    hints |= style.title_bar ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (style.control_menu)
        hints |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minimise_box)
        hints |= Qt::WindowMinimizeButtonHint;
    if (style.maximise_box)
        hints |= Qt::WindowMaximizeButtonHint;
    return hints;
}

} // namespace

window::window(window_style style) : style_(std::move(style))
{
    client_ = new window_surface(*this);
    // window_registry::of_widget finds the window through this property and casts the void pointer
    // back to window*, so what goes in has to be a window* as well.
    client_->setProperty("vx_window", QVariant::fromValue(static_cast<void*>(this)));
    client_->setAutoFillBackground(true);
    client_->setWindowTitle(shown_title(style_.title));
    outer_ = client_;
    set_background_colour(style_.background);
}

window::~window()
{
    if (timer_)
        timer_->stop();
    // A sheet's frame is the Qt parent of the client and deletes it too; client_ then reads null
    // and the last delete does nothing.
    if (outer_ && outer_ != client_)
        delete outer_.data();
    delete client_.data();
}

QWidget* window::surface()
{
    return client_;
}

void window::set_title(const QString& title)
{
    style_.title = title;
    client_->setWindowTitle(shown_title(title));
    if (outer_ != client_)
        outer_->setWindowTitle(shown_title(title));
}

void window::set_background_colour(colour fill)
{
    style_.background = fill;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, qt::to_qcolor(fill));
    client_->setPalette(palette);
}

extent window::client_size() const
{
    return {x_to_units(client_->width()), y_to_units(client_->height())};
}

void window::set_position(int x, int y)
{
    style_.place.x = x;
    style_.place.y = y;
    if (state_ == state::made)
        return;
    outer_->move(x_to_pixels(x), y_to_pixels(y));
}

void window::set_size(int width, int height)
{
    style_.place.width = width;
    style_.place.height = height;
    if (state_ == state::made)
        return;
    // Stored sizes include the frame, the widget's does not: with a title bar, 406 by 325 pixels
    // leave a client of 400 by 300. A size below the frame's gives 0, not a negative one.
    const QSize client(std::max(0, x_to_pixels(width) - frame_.width),
                       std::max(0, y_to_pixels(height) - frame_.height));
    // Recorded before the widget changes, so that user_resized drops Qt's event for the same size
    // and `resize` is not raised twice for it.
    last_resize_ = {x_to_units(client.width()), y_to_units(client.height())};
    if (!style_.resizable && outer_ == client_)
        client_->setFixedSize(client);
    else
        client_->resize(client);
    if (outer_ != client_)
        outer_->resize(client + (outer_->size() - client_->size()));
    resize(0, last_resize_.width, last_resize_.height);
}

void window::centre()
{
    // A top-level widget's size lacks the title bar and border, so frame_ is added. On a free area
    // of 1920 by 1040 at 0,0, a client of 400 by 300 counts as 406 by 325; the area's centre is
    // 959,519 and the window goes to 756,357.
    const QSize whole =
        outer_ == client_ ? client_->size() + QSize(frame_.width, frame_.height) : outer_->size();
    QRect around;
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(outer_.data()); sheet && sheet->mdiArea())
        around = sheet->mdiArea()->viewport()->rect();
    else if (style_.type == window_type::child && parent_)
        around = parent_->client_->rect();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    const QPoint at = around.center() - QPoint(whole.width() / 2, whole.height() / 2);
    style_.place.x = x_to_units(at.x());
    style_.place.y = y_to_units(at.y());
    outer_->move(at);
}

void window::set_timer(double seconds)
{
    qt::run_every(timer_, seconds, [this] {
        if (is_open())
            dispatch([this] { timer(); });
    });
}

void window::resize(int /*sizetype*/, int /*newwidth*/, int /*newheight*/) {}

void window::move(int /*xpos*/, int /*ypos*/) {}

void window::build(window* parent, mdi_client* client)
{
    parent_ = parent;
    client_->setObjectName(class_name_);
    const bool framed = style_.title_bar && style_.type != window_type::child;
    // Set before fit_client() and centre(), which both reckon with it.
    frame_ = framed ? titled_frame : extent{};
    const Qt::WindowFlags hints = hints_of(style_);
    if (!style_.minimise_box)
        qt::stay_up(*client_);
    if (client) {
        auto* sheet = new sheet_frame(*this);
        // The window object deletes its widgets in its destructor, so Qt must not do it on close.
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->setWidget(client_);
        sheet->setWindowFlags(Qt::SubWindow | hints);
        sheet->setWindowTitle(shown_title(style_.title));
        static_cast<QMdiArea*>(client->area())->addSubWindow(sheet);
        outer_ = sheet;
    } else if (style_.type == window_type::child && parent) {
        client_->setParent(parent->client_);
    } else if ((style_.type == window_type::popup || style_.type == window_type::response) && parent) {
        // A sheet is not a top-level widget, so a dialog opened from one belongs to the frame
        // window around it.
        client_->setParent(parent->outer_->window(), Qt::Dialog | hints);
    } else {
        client_->setParent(nullptr, (style_.type == window_type::response ? Qt::Dialog : Qt::Window) | hints);
    }
    if (style_.type == window_type::response)
        client_->setWindowModality(Qt::ApplicationModal);
    fit_client();
    if (style_.centred)
        centre();
    else
        outer_->move(x_to_pixels(style_.place.x), y_to_pixels(style_.place.y));
}

void window::fit_client()
{
    int right = 0;
    int bottom = 0;
    int left_margin = 1 << 20;
    int top_margin = 1 << 20;
    for (control* child : controls()) {
        if (!child->visible() || child->width() <= 0 || child->height() <= 0)
            continue;
        // Where its widget stands: a drop-down list's control reaches down as far as its list
        // drops, below the field that shows.
        const QRect at = child->widget()->geometry();
        right = std::max(right, at.x() + at.width());
        bottom = std::max(bottom, at.y() + at.height());
        left_margin = std::min(left_margin, std::max(0, at.x()));
        top_margin = std::min(top_margin, std::max(0, at.y()));
    }
    QSize client(x_to_pixels(style_.place.width) - frame_.width,
                 y_to_pixels(style_.place.height) - frame_.height);
    // A client too small for its controls grows, with the smallest left distance repeated on the
    // right: controls spanning 10 to 310 in a client 250 wide give 320, while at 315 they fit and
    // the width stays. Height works the same way.
    if (right > client.width())
        client.setWidth(right + left_margin);
    if (bottom > client.height())
        client.setHeight(bottom + top_margin);
    client = client.expandedTo(QSize(0, 0));
    if (!style_.resizable && outer_ == client_)
        client_->setFixedSize(client);
    else
        client_->resize(client);
    if (outer_ != client_) {
        const QMargins around = outer_->contentsMargins();
        outer_->resize(client.grownBy(around));
        // A sheet's limits go on its frame, not on the client, because that is where
        // sheet_frame::changeEvent lifts them.
        if (!style_.resizable)
            outer_->setFixedSize(outer_->size());
    }
}

void window::raise_constructors(control_host& host)
{
    // Goes through a copy, so that a handler which changes the host's list does not upset the
    // loop. Controls inside a container get their event before the container does.
    for (control* child : std::vector<control*>(host.controls())) {
        if (auto* inner = dynamic_cast<control_host*>(child))
            raise_constructors(*inner);
        // Asked after the inner controls too, since a handler there can close the window; the
        // remaining controls then get no event.
        if (state_ != state::open)
            return;
        dispatch([child] { child->constructor(); });
    }
}

void window::user_resized(int width_pixels, int height_pixels, int sizetype)
{
    const extent units{x_to_units(width_pixels), y_to_units(height_pixels)};
    if (state_ != state::open || units == last_resize_)
        return;
    last_resize_ = units;
    // Minimising or maximising a top-level window leaves the stored size as it was. Otherwise the
    // frame is added again: a client of 400 by 300 pixels under a title bar is stored as the units
    // of 406 by 325.
    if (sizetype == 0) {
        style_.place.width = x_to_units(width_pixels + frame_.width);
        style_.place.height = y_to_units(height_pixels + frame_.height);
    }
    dispatch([&] { resize(sizetype, units.width, units.height); });
}

void window::user_moved(int x_pixels, int y_pixels)
{
    if (state_ != state::open || QPoint(x_pixels, y_pixels) == last_move_)
        return;
    last_move_ = {x_pixels, y_pixels};
    style_.place.x = x_to_units(x_pixels);
    style_.place.y = y_to_units(y_pixels);
    dispatch([&] { move(style_.place.x, style_.place.y); });
}

void window::show_and_focus()
{
    // Taken before showing, so that Qt's move event for the place already set raises no `move`; a
    // different place chosen by the platform does.
    last_move_ = outer_->pos();
    outer_->show();
    // A control chosen with set_focus() during the opening events goes before the first tab stop.
    control* first = pending_focus_;
    pending_focus_ = nullptr;
    if (!first) {
        const auto stops = qt::tab_stops(*this);
        first = stops.empty() ? nullptr : stops.front();
    }
    // Before the window is active, this only chooses where the focus goes when it becomes active.
    if (first)
        first->widget()->setFocus(Qt::TabFocusReason);
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(outer_.data()); sheet && sheet->mdiArea())
        sheet->mdiArea()->setActiveSubWindow(sheet);
    else if (outer_->isWindow())
        qt::activate(*outer_);
}

} // namespace vx
