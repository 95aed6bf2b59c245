#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace vx::e2e {

inline constexpr int screen_width = 1280;
inline constexpr int screen_height = 1024;

/// A virtual screen with a window manager on it, for as long as the object lives:
/// Xvfb on the first free display, and openbox, so that windows have frames and can be activated as
/// on a desk. Both end with the object, and with the test program should it die first.
class x_session {
public:
    /// Starts both and waits until the window manager is ready; see ready() and failure().
    x_session();
    ~x_session();
    x_session(const x_session&) = delete;
    x_session& operator=(const x_session&) = delete;

    bool ready() const { return failure_.isEmpty(); }
    /// What went wrong at the start; empty where nothing did.
    const QString& failure() const { return failure_; }

    /// The test's own environment, with the display and a UTF-8 locale, which the clipboard's
    /// Chinese text needs.
    QProcessEnvironment environment() const;

private:
    bool start_screen();
    bool start_window_manager();

    QTemporaryDir scratch_;
    QProcess screen_;
    QProcess window_manager_;
    QString display_;
    QString failure_;
};

} // namespace vx::e2e
