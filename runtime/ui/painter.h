#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/look.h"

#include <QString>

#include <utility>
#include <vector>

namespace vx {

/// Draws on a control while it paints (see canvas.h and mdi_client.h). Coordinates are pixels of the
/// control, from its top-left corner; angles are degrees, counter-clockwise from three o'clock.
/// A painter lives only during the `paint` event that it is handed to.
class painter {
public:
    virtual ~painter() = default;

    /// The size of what is painted, in pixels.
    virtual extent size() const = 0;

    virtual void fill(rect area, colour fill) = 0;
    virtual void frame(rect area, colour edge, int thickness = 1) = 0;
    virtual void line(int x1, int y1, int x2, int y2, colour edge, int thickness = 1) = 0;
    virtual void ellipse(rect bounds, colour fill, colour edge) = 0;
    /// A slice of the ellipse in `bounds`.
    virtual void pie(rect bounds, double start, double span, colour fill, colour edge) = 0;
    /// The shape through `corners` (x, y), closed from the last back to the first.
    virtual void polygon(const std::vector<std::pair<int, int>>& corners, colour fill, colour edge) = 0;
    /// One or more lines of text in `area`, centred vertically, never elided.
    virtual void text(rect area, const QString& shown, const font& face, colour ink, alignment align) = 0;
    virtual extent text_size(const QString& shown, const font& face) const = 0;
    /// A picture by name (see runtime/paint/picture_library.h), stretched to `area`; nothing where there is
    /// none.
    virtual void picture(rect area, const QString& name) = 0;
    /// The picture's own size in pixels; zero where there is none.
    virtual extent picture_size(const QString& name) const = 0;
};

} // namespace vx
