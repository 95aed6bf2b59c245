/*
 * Brings a top-level widget back when it is minimised. stay_up() hangs an event filter on the
 * widget, and the filter leaves the restoring to the event loop.
 */
#include "runtime/ui/qt/stays_up.h"

#include "runtime/ui/qt/activation.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vx::qt {

namespace {

class minimise_watch : public QObject {
public:
    explicit minimise_watch(QWidget& top) : QObject(&top), top_(top) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Set back once the window manager has finished minimising, which it would undo otherwise.
        if (watched == &top_ && event->type() == QEvent::WindowStateChange && top_.isWindow() &&
            top_.isMinimized()) {
            // With the widget as its context, the pending call is dropped if the widget is
            // destroyed first.
            QTimer::singleShot(0, &top_, [this] {
                // Clears only the minimised bit, so a maximised window comes back maximised.
                top_.setWindowState(top_.windowState() & ~Qt::WindowMinimized);
                activate(top_);
            });
        }
        return false;
    }

private:
    QWidget& top_;
};

} // namespace

void stay_up(QWidget& top)
{
    top.installEventFilter(new minimise_watch(top));
}

} // namespace vx::qt
