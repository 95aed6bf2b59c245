#pragma once

#include "tests/e2e/child_process.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace vx::e2e {

/// An X window, by the id that xdotool gives; empty for none.
using window_id = QString;

/// The hands and eyes of the person at the desk, on a virtual screen: windows are found by their
/// titles, keys and clicks go through the X server as a keyboard's and a mouse's would, Chinese text
/// is pasted from the clipboard (key events cannot carry it), and the screen can be photographed.
///
/// Every wait is bounded and ends early where the program has gone, so a desk that hangs or crashes
/// fails the step instead of the run. Each call answers false, or an empty id, where it failed;
/// last_failure() then says why.
class desktop {
public:
    static constexpr std::chrono::milliseconds default_wait = 30s;

    /// `program_running` tells whether waiting still makes sense.
    desktop(QProcessEnvironment environment, std::function<bool()> program_running);
    ~desktop();
    desktop(const desktop&) = delete;
    desktop& operator=(const desktop&) = delete;

    /// The visible window whose title is `title` (whole), as soon as one shows; the newest where
    /// there are several.
    [[nodiscard]] window_id wait_for(const QString& title, std::chrono::milliseconds limit = default_wait);
    /// The program's windows that are shown now.
    QStringList shown();
    /// The program's window that shows beside those `before`, as soon as it does: for a window
    /// without a title.
    [[nodiscard]] window_id wait_for_new(const QStringList& before,
                                         std::chrono::milliseconds limit = default_wait);
    /// Waits until that window is no longer shown.
    [[nodiscard]] bool wait_until_gone(const window_id& window,
                                       std::chrono::milliseconds limit = default_wait);
    /// Gives the window the keyboard, as a click on its title bar would.
    [[nodiscard]] bool activate(const window_id& window);
    /// Double-clicks the window's title bar, which maximises it, and waits until it fills the
    /// screen's width.
    [[nodiscard]] bool maximise(const window_id& window, std::chrono::milliseconds limit = default_wait);
    /// Waits until the pixel at that point of the window's client area has the colour ("#rrggbb"):
    /// for what shows inside a window and has no window of its own, such as a sheet of the main frame.
    [[nodiscard]] bool wait_for_colour(const window_id& window, QPoint at, const QString& colour,
                                       std::chrono::milliseconds limit = default_wait);

    /// Presses keys one after the other, each a chord in xdotool's words ("Return", "alt+q", "Tab").
    [[nodiscard]] bool press(const QStringList& keys);
    /// Types ASCII text key by key.
    [[nodiscard]] bool type(const QString& text);
    /// Puts the text on the clipboard and pastes it with Ctrl+V where the focus is.
    [[nodiscard]] bool paste(const QString& text);
    /// Clicks with the left button at a point of the window's client area, in pixels.
    [[nodiscard]] bool click(const window_id& window, QPoint at, int clicks = 1);

    /// The whole screen as a PNG.
    [[nodiscard]] bool screenshot(const QString& path);

    const QString& last_failure() const { return failure_; }

private:
    [[nodiscard]] bool xdotool(const QStringList& arguments);
    QSize size_of(const window_id& window);
    QString colour_at(const window_id& window, QPoint at);
    bool fail(const QString& why);

    QProcessEnvironment environment_;
    std::function<bool()> program_running_;
    std::unique_ptr<QProcess> clipboard_;
    QString failure_;
};

} // namespace vx::e2e
