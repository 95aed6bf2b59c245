/*
 * Ends the program it is linked into once the awaited window has painted. The startup function
 * runs when the application object is made and hangs an event filter on it, which sees the events
 * of its widgets, so the probed program needs no code for it.
 */
#include "bench/probes/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class first_paint : public QObject {
public:
    explicit first_paint(QObject* parent)
        : QObject(parent), wanted_(qEnvironmentVariable("VENNOX_PROBE_WINDOW"))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (wanted_.isEmpty() || window->objectName() == wanted_ ||
                window->findChild<QWidget*>(wanted_)) {
                // Set before the timer is, so that further paints queue no second ending.
                seen_ = true;
                // Once every widget of this paint has painted, the window is as the user sees it.
                QTimer::singleShot(0, [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    // Skips destructors and stdio's own flush, hence the fflush before it.
                    std::_Exit(0);
                });
            }
        }
        // The paint must still reach its widget.
        return false;
    }

private:
    QString wanted_;
    bool seen_ = false;
};

void watch_paints()
{
    QCoreApplication::instance()->installEventFilter(new first_paint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_paints)
