#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace vx {

/// Runs `then` once, right after the window of class `class_name` has first been painted whole, so
/// that work that need not hold up the start waits until the cashier sees the window. Nothing where
/// that window never paints before the watch is destroyed.
class first_paint_watch {
public:
    first_paint_watch(const QString& class_name, std::function<void()> then);
    ~first_paint_watch();
    first_paint_watch(const first_paint_watch&) = delete;
    first_paint_watch& operator=(const first_paint_watch&) = delete;

private:
    std::unique_ptr<QObject> watch_;
};

} // namespace vx
