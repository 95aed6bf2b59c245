/*
 * Works the windows of an X display by running xdotool for keys, mouse and window searches, xclip
 * for pasted text and import for pictures of the screen. Steps that act run their command and
 * judge it by its exit code; steps that wait look again every poll_ms until the deadline, and some
 * also give up once the program has ended. A step that fails leaves its reason in failure_ through
 * fail(), where the next failure replaces it. The one process kept between calls is the xclip that
 * holds the clipboard.
 */
#include "tests/e2e/desktop.h"

#include "tests/e2e/x_session.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vx::e2e {

namespace {

constexpr unsigned long poll_ms = 50;
/// The class that Qt gives the program's windows, after its name.
const QString program_class = "vennox";

/// The title as an extended regular expression that matches it whole.
QString whole_title(const QString& title)
{
    // xdotool searches for a pattern anywhere in the name, so the anchors keep a short title from
    // matching a longer one. A title such as "a(1)" becomes "^a\(1\)$".
    QString pattern = "^";
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()\\*+?^$|").contains(c))
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Takes only lines that are a whole number, because run_tool mixes error messages into the same
// output.
QStringList ids_in(const QString& output)
{
    QStringList ids;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        bool number = false;
        line.trimmed().toULongLong(&number);
        if (number)
            ids.append(line.trimmed());
    }
    return ids;
}

} // namespace

desktop::desktop(QProcessEnvironment environment, std::function<bool()> program_running)
    : environment_(std::move(environment)), program_running_(std::move(program_running))
{
}

desktop::~desktop()
{
    if (clipboard_) {
        clipboard_->kill();
        clipboard_->waitForFinished();
    }
}

window_id desktop::wait_for(const QString& title, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    for (;;) {
        QProcess search;
        end_with_test(search);
        search.setProcessEnvironment(environment_);
        search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", whole_title(title)});
        // With --sync xdotool itself waits for a match, so this loop only watches the deadline and
        // the program. A false result can also mean that xdotool never started; the state tells
        // that apart from a wait that ran out.
        while (!search.waitForFinished(static_cast<int>(poll_ms))) {
            if (search.state() == QProcess::NotRunning)
                break;
            if (deadline.hasExpired() || !program_running_()) {
                search.kill();
                search.waitForFinished();
                fail(program_running_() ? "no window \"" + title + "\" showed"
                                        : "the program ended before \"" + title + "\" showed");
                return {};
            }
        }
        const QStringList ids = ids_in(QString::fromUtf8(search.readAllStandardOutput()));
        // Where several windows have the title, the last one listed is taken.
        if (!ids.isEmpty())
            return ids.back();
        // A window that closes while xdotool reads its attributes ends the search with BadWindow; the
        // window asked for may still come, so look again.
        const QString error = QString::fromUtf8(search.readAllStandardError());
        if (!error.contains("BadWindow") || deadline.hasExpired()) {
            fail("xdotool found no window \"" + title + "\": " + error);
            return {};
        }
    }
}

QStringList desktop::shown()
{
    return ids_in(
        run_tool("xdotool", {"search", "--onlyvisible", "--class", program_class}, environment_).output);
}

// The list must be taken with shown() before the key or click that opens the window, or the new
// window counts as an old one.
window_id desktop::wait_for_new(const QStringList& before, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    for (;;) {
        for (const window_id& window : shown())
            if (!before.contains(window))
                return window;
        // Checked after the look, so even a limit of zero looks once.
        if (deadline.hasExpired() || !program_running_()) {
            fail("no new window showed");
            return {};
        }
        QThread::msleep(poll_ms);
    }
}

// Watches only windows that shown() lists, those of the program's class. The program's end takes
// its windows away too, so that counts as gone and not as a failure.
bool desktop::wait_until_gone(const window_id& window, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (shown().contains(window)) {
        if (deadline.hasExpired())
            return fail("the window " + window + " stayed");
        QThread::msleep(poll_ms);
    }
    return true;
}

bool desktop::activate(const window_id& window)
{
    return xdotool({"windowactivate", "--sync", window});
}

bool desktop::maximise(const window_id& window, std::chrono::milliseconds limit)
{
    // Above the client area, in the middle of the title bar that the window manager draws.
    if (!click(window, {size_of(window).width() / 2, -8}, 2))
        return false;
    // The double click only asks for the change; the window manager makes it later, so the width
    // is read until it equals the screen's. The height is not compared.
    const QDeadlineTimer deadline(limit);
    while (size_of(window).width() != screen_width) {
        if (deadline.hasExpired())
            return fail("the window did not take the whole screen");
        QThread::msleep(poll_ms);
    }
    return true;
}

// Colours are compared as text, so the one asked for must be written as colour_at gives it: "#"
// and six lower-case digits.
bool desktop::wait_for_colour(const window_id& window, QPoint at, const QString& colour,
                              std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QString seen;
    while ((seen = colour_at(window, at)) != colour) {
        if (deadline.hasExpired() || !program_running_())
            return fail(
                QString("the point %1,%2 stayed %3, not %4").arg(at.x()).arg(at.y()).arg(seen, colour));
        QThread::msleep(poll_ms);
    }
    return true;
}

// Each entry is one key or chord, pressed in the order of the list: "alt+b", "alt+t" are two
// strokes.
bool desktop::press(const QStringList& keys)
{
    return xdotool(QStringList{"key", "--clearmodifiers", "--delay", "40"} + keys);
}

bool desktop::type(const QString& text)
{
    return xdotool({"type", "--clearmodifiers", "--delay", "40", text});
}

bool desktop::paste(const QString& text)
{
    // xclip serves the clipboard for as long as it runs: until the next paste, or the end.
    if (clipboard_) {
        clipboard_->kill();
        clipboard_->waitForFinished();
    }
    clipboard_ = std::make_unique<QProcess>();
    end_with_test(*clipboard_);
    clipboard_->setProcessEnvironment(environment_);
    clipboard_->setProcessChannelMode(QProcess::MergedChannels);
    clipboard_->start("xclip", {"-selection", "clipboard", "-quiet"});
    if (!clipboard_->waitForStarted())
        return fail("xclip did not start: " + clipboard_->errorString());
    clipboard_->write(text.toUtf8());
    // xclip reads its input to the end before it offers the text, so the channel has to be closed
    // before the wait below.
    clipboard_->closeWriteChannel();
    const QDeadlineTimer deadline(10s);
    QByteArray said;
    // With -quiet xclip stays in the foreground and reports when it serves the clipboard. Pressing
    // ctrl+v before that could paste what was there earlier.
    while (!said.contains("Waiting for selection requests")) {
        if (deadline.hasExpired() || clipboard_->state() == QProcess::NotRunning)
            return fail("xclip did not take the clipboard: " + QString::fromUtf8(said));
        if (clipboard_->waitForReadyRead(static_cast<int>(poll_ms)))
            said += clipboard_->readAll();
    }
    return press({"ctrl+v"});
}

// The point is relative to the window, and a negative y lies above it. Move and click go in one
// command; two clicks come 80 ms apart, as a double click.
bool desktop::click(const window_id& window, QPoint at, int clicks)
{
    return xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                    "click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
}

bool desktop::screenshot(const QString& path)
{
    const tool_result shot = run_tool("import", {"-window", "root", path}, environment_);
    return (shot.finished && shot.exit_code == 0) || fail("import: " + shot.output);
}

bool desktop::xdotool(const QStringList& arguments)
{
    const tool_result done = run_tool("xdotool", arguments, environment_);
    return (done.finished && done.exit_code == 0) ||
           fail("xdotool " + arguments.join(' ') + ": " + done.output);
}

QSize desktop::size_of(const window_id& window)
{
    // --shell prints WIDTH=... and HEIGHT=... lines.
    QSize size;
    // If the tool fails, no line matches and the size stays at Qt's invalid -1 by -1, which never
    // equals the screen's width.
    const tool_result told = run_tool("xdotool", {"getwindowgeometry", "--shell", window}, environment_);
    for (const QString& line : told.output.split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

QString desktop::colour_at(const window_id& window, QPoint at)
{
    // One pixel as text: "0,0: (0,0,128)  #000080  navy".
    const tool_result told = run_tool(
        "import",
        {"-window", window, "-crop", QString("1x1+%1+%2").arg(at.x()).arg(at.y()), "-depth", "8", "txt:-"},
        environment_);
    // The blank before "#" matters: the output opens with a header line that itself starts with
    // "#". In the example, the seven characters after the blank are "#000080". Without a match the
    // empty text is returned, which equals no colour.
    const qsizetype hash = told.output.indexOf(" #");
    return hash < 0 ? QString() : told.output.mid(hash + 1, 7).toLower();
}

// Returns false so that a caller can record the reason and give up in one expression, as in "ok ||
// fail(...)".
bool desktop::fail(const QString& why)
{
    failure_ = why;
    return false;
}

} // namespace vx::e2e
