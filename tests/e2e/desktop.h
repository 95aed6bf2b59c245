#pragma once

#include "tests/e2e/child_process.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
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
    /// Waits until that window, of that title, is no longer shown.
    [[nodiscard]] bool wait_until_gone(const window_id& window, const QString& title,
                                       std::chrono::milliseconds limit = default_wait);
    /// Gives the window the keyboard, as a click on its title bar would.
    [[nodiscard]] bool activate(const window_id& window);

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
    QStringList visible(const QString& title);
    bool fail(const QString& why);

    QProcessEnvironment environment_;
    std::function<bool()> program_running_;
    std::unique_ptr<QProcess> clipboard_;
    QString failure_;
};

} // namespace vx::e2e
