/*
 * Implements the painter interface on a QPainter that the caller supplies: the drawing methods
 * forward to it, while the size comes from the constructor.
 */
#pragma once

#include "runtime/ui/painter.h"

class QPainter;

namespace vx::qt {

/// The desk's painter over a QPainter, for the length of one paint event.
class qt_painter : public painter {
public:
    // `size` is only what size() reports; it neither clips nor scales the drawing.
    qt_painter(QPainter& on, extent size) : on_(on), size_(size) {}

    extent size() const override { return size_; }
    void fill(rect area, colour fill) override;
    void frame(rect area, colour edge, int thickness) override;
    void line(int x1, int y1, int x2, int y2, colour edge, int thickness) override;
    void ellipse(rect bounds, colour fill, colour edge) override;
    void pie(rect bounds, double start, double span, colour fill, colour edge) override;
    void polygon(const std::vector<std::pair<int, int>>& corners, colour fill, colour edge) override;
    void text(rect area, const QString& shown, const font& face, colour ink, alignment align) override;
    extent text_size(const QString& shown, const font& face) const override;
    void picture(rect area, const QString& name) override;
    extent picture_size(const QString& name) const override;

private:
    // Borrowed, not owned: the QPainter must outlive this object, which is why one is made for
    // each paint event.
    QPainter& on_;
    extent size_;
};

} // namespace vx::qt
