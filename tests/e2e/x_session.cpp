/*
 * Brings up Xvfb, then openbox on it, and holds the constructor until both answer or one start
 * fails. The display number that the server reports goes into display_, from which environment()
 * builds what the window manager runs with, so the screen has to come first. A start that fails
 * leaves its reason in failure_, which is also what ready() looks at.
 */
#include "tests/e2e/x_session.h"

#include "tests/e2e/child_process.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace vx::e2e {

namespace {

constexpr int start_limit_ms = 30'000;

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A request to end comes first; after 5 seconds the process is killed, and the second wait
    // collects it.
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

x_session::x_session()
{
    if (start_screen())
        (void)start_window_manager();
}

x_session::~x_session()
{
    // The window manager goes first, while the display it is connected to still exists.
    stop(window_manager_);
    stop(screen_);
}

QProcessEnvironment x_session::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("LANG", "C.UTF-8");
    // With this left in, a Qt program could open its windows on the developer's Wayland desktop
    // instead of the virtual screen.
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

bool x_session::start_screen()
{
    // With -displayfd the server takes the first free display and writes its number to us.
    end_with_test(screen_);
    // Kept apart from the errors, so that a warning cannot get mixed into the display number.
    screen_.setProcessChannelMode(QProcess::SeparateChannels);
    screen_.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                           QString("%1x%2x24").arg(screen_width).arg(screen_height), "-nolisten", "tcp"});
    const QDeadlineTimer deadline(start_limit_ms);
    QByteArray said;
    // The number counts once its line is complete: "99\n" gives ":99", while a first piece "9" is
    // waited on.
    while (!said.contains('\n')) {
        if (screen_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            failure_ = "Xvfb did not start: " + screen_.errorString() + " " +
                       QString::fromUtf8(screen_.readAllStandardError());
            return false;
        }
        // Short waits, so that a server that has died is noticed within about 100 ms and not at
        // the 30 second limit.
        if (screen_.waitForReadyRead(100))
            said += screen_.readAllStandardOutput();
    }
    display_ = ":" + QString::fromLatin1(said.trimmed());
    return true;
}

bool x_session::start_window_manager()
{
    // openbox runs the start-up command once it manages the screen.
    const QString marker = scratch_.filePath("ready");
    end_with_test(window_manager_);
    window_manager_.setProcessEnvironment(environment());
    window_manager_.setProcessChannelMode(QProcess::MergedChannels);
    window_manager_.start("openbox", {"--sm-disable", "--startup", "touch " + marker});
    const QDeadlineTimer deadline(start_limit_ms);
    while (!QFileInfo::exists(marker)) {
        if (window_manager_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            failure_ = "openbox did not start: " + window_manager_.errorString() + " " +
                       QString::fromUtf8(window_manager_.readAll());
            return false;
        }
        // Serves as a pause of 50 ms between two looks at the marker, and ends early if openbox
        // exits.
        window_manager_.waitForFinished(50);
    }
    return true;
}

} // namespace vx::e2e
