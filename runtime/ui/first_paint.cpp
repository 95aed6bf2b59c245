/*
 * Filters the whole application's events until a wanted window paints, then removes the filter and
 * queues the callback. The timer has the watch as its context, so destroying the watch also drops
 * a callback still waiting.
 */
#include "runtime/ui/first_paint.h"

#include "runtime/ui/dispatch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vx {

namespace {

class paint_watch : public QObject {
public:
    paint_watch(QString class_name, std::function<void()> then)
        : class_name_(std::move(class_name)), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || done_)
            return false;
        // The first paint may reach a child, so the test is made on its top-level window: the name
        // may be that window's or a descendant's.
        const QWidget* shown = static_cast<QWidget*>(watched)->window();
        if (shown->objectName() != class_name_ && !shown->findChild<QWidget*>(class_name_))
            return false;
        done_ = true;
        qApp->removeEventFilter(this);
        // Once every widget of this paint has painted, the window stands as the cashier sees it.
        QTimer::singleShot(0, this, [this] { dispatch(then_); });
        return false;
    }

private:
    QString class_name_;
    std::function<void()> then_;
    bool done_ = false;
};

} // namespace

first_paint_watch::first_paint_watch(const QString& class_name, std::function<void()> then)
    : watch_(std::make_unique<paint_watch>(class_name, std::move(then)))
{
}

// Defined here because the header only declares QObject, which must be complete to be deleted.
first_paint_watch::~first_paint_watch() = default;

} // namespace vx
