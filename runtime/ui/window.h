#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/look.h"
#include "runtime/ui/control_host.h"
#include "runtime/ui/message.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class QEventLoop;
class QTimer;
class QWidget;

namespace vx {

class mdi_client;

/// main: a window of its own. mdi_frame: a main window whose sheets open on its mdi_client control.
/// sheet: opened on a frame. child: lies inside its parent window. popup: stays above its parent.
/// response: modal; opening it returns once it has closed.
enum class window_type { main, mdi_frame, sheet, child, popup, response };

/// How a window looks when it opens. Sizes are units and include the frame and title bar; the client
/// area is made large enough for all controls. Position: of the screen, of the frame's client area
/// for a sheet, of the parent's client area for a child.
struct window_style {
    window_type type = window_type::main;
    QString title;
    rect place;
    colour background = colours::button_face;
    bool title_bar = true;
    bool control_menu = true; ///< the close box, Alt+F4
    bool minimise_box = false;
    bool maximise_box = false;
    bool resizable = false;
    bool centred = false;
};

/// A window of the desk. Derive from it, make the controls as members (the desk's `create`), and
/// open it through window_registry.h, never by constructing it: the runtime owns open windows.
///
/// Events run in this order: the controls' `constructor`s, then `open`, then `resize` with the
/// client area, then the window shows. A handler may close its own window and go on, also in `open`:
/// the window counts as closed at once and is destroyed later, never while one of its events runs.
class window : public control_host {
public:
    explicit window(window_style style);
    ~window() override;

    /// The name it is registered under; also the widget's objectName.
    const QString& class_name() const { return class_name_; }
    window_type type() const { return style_.type; }
    /// From the start of opening until close_window() begins.
    bool is_open() const { return state_ == state::open; }

    QString title() const { return style_.title; }
    void set_title(const QString& title);
    colour background_colour() const { return style_.background; }
    void set_background_colour(colour fill);

    // Geometry in units; the size includes the frame.
    int x() const { return style_.place.x; }
    int y() const { return style_.place.y; }
    int width() const { return style_.place.width; }
    int height() const { return style_.place.height; }
    void set_position(int x, int y);
    /// Raises `resize` with the new client area.
    void set_size(int width, int height);
    /// The client area, in units.
    extent client_size() const;
    /// Puts the window in the middle of the screen (a sheet: of its frame's client area).
    void centre();

    /// Raises `timer` every so many seconds; 0 stops it.
    void set_timer(double seconds);
    /// The frame of a sheet, the owner of a popup or response window, the parent of a child.
    window* parent_window() const { return parent_; }
    /// The answer of close_with_return, kept with the window.
    const parameter& answer() const { return answer_; }
    window& host_window() override { return *this; }

    // Events.
    virtual void open() {}
    /// false keeps the window open. Raised by every close, by the close box or by the program.
    virtual bool closequery() { return true; }
    virtual void close() {}
    /// The client area's new size in units; sizetype 0 normal, 1 minimised, 2 maximised.
    virtual void resize(int sizetype, int newwidth, int newheight);
    /// The window has been moved to (xpos, ypos), in units.
    virtual void move(int xpos, int ypos);
    virtual void timer() {}

protected:
    QWidget* surface() override;

private:
    friend class window_registry;
    friend class control;
    friend class key_watch;
    enum class state { made, open, closing, closed };

    void build(window* parent, mdi_client* client);
    void raise_constructors(control_host& host);
    void fit_client();
    void user_resized(int width_pixels, int height_pixels, int sizetype);
    void user_moved(int x_pixels, int y_pixels);
    void show_and_focus();

    window_style style_;
    QString class_name_;
    state state_ = state::made;
    window* parent_ = nullptr;
    parameter answer_;
    QPointer<QWidget> client_; ///< the client area, where controls lie
    QPointer<QWidget> outer_;  ///< the top of the window: the client itself, or a sheet's frame
    std::unique_ptr<QEventLoop> modal_loop_;
    std::unique_ptr<QTimer> timer_;
    extent frame_; ///< pixels the frame adds to the client area
    extent last_resize_{-1, -1};
    QPoint last_move_{-1, -1};
    control* pending_focus_ = nullptr; ///< set_focus() before the window shows
};

} // namespace vx
