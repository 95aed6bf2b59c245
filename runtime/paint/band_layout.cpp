/*
 * Works out what a band's objects show and how high the band becomes for a given position.
 * height() goes through the objects and lets grow() size the visible ones that may grow; grow() in
 * turn measures through needed(), which asks a nested report or wraps the object's text. An object
 * with limited room is set at a smaller scale instead of stretching the band.
 */
#include "runtime/paint/band_painter_state.h"

#include "runtime/core/format.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/text_painting.h"

namespace vx {

// A compiled condition takes precedence over the fixed flag in the definition.
bool band_painter::state::visible(const compiled_object& object, position at) const
{
    return object.visible ? object.visible->holds(store, at) : object.definition->visible;
}

QString band_painter::state::text_of(const compiled_object& object, position at) const
{
    const object_definition& definition = *object.definition;
    switch (definition.kind) {
    case object_kind::column:
        // Rows count from 1; a position outside the data gives an empty text.
        return at.row >= 1 && at.row <= store.row_count() ? store.display_text(at.row, definition)
                                                          : QString();
    case object_kind::compute:
        return object.content ? format(evaluated(*object.content, at), definition.format) : QString();
    case object_kind::text:
        return object.content ? evaluated(*object.content, at).text() : definition.text;
    default:
        return definition.text;
    }
}

// Only the top is multiplied by the factor; left and width are used as they are. The height comes
// from the caller, as it may have grown.
QRectF band_painter::state::placed(const compiled_object& object, QPointF origin, double height) const
{
    const QRectF& box = object.box;
    return QRectF(origin.x() + box.left(), origin.y() + box.top() * factor, box.width(), height);
}

double band_painter::state::needed(compiled_object& object, position at, double scale)
{
    if (object.definition->kind == object_kind::report) {
        nested_report* report = nested_for(object, at);
        return report ? nested_height(*report, scale, at) : 0;
    }
    const QFont font = desk_font(object.definition->font, target, scale);
    const object_definition& shown = *object.definition;
    return wrapped_height(text_of(object, at), font, measuring_device(),
                          text_room(object.box, shown.align, shown.border, target).width());
}

grown band_painter::state::grow(compiled_object& object, position at)
{
    const double drawn = object.box.height() * factor;
    const double natural = needed(object, at, factor);
    // Without a limit, or when the text fits at the normal scale, the object takes its natural
    // height but no less than its drawn one.
    if (!object.room || natural <= *object.room * factor) {
        return {std::max(drawn, natural), factor};
    }
    const double room = *object.room * factor;
    double loose = tightest * factor;
    double tight = factor;
    // Even the smallest scale is too high, so the object keeps that scale and is held to its room.
    if (needed(object, at, loose) > room) {
        return {room, loose};
    }
    // Halves the interval between a scale that fits (loose) and one that does not (tight). Between
    // 0.6 and 1.0 it tries 0.8; if that fits, the next try is 0.9. Returning loose means the
    // result is one that was measured to fit.
    for (int step = 0; step < tightening_steps; ++step) {
        const double middle = (loose + tight) / 2;
        (needed(object, at, middle) <= room ? loose : tight) = middle;
    }
    return {room, loose};
}

double band_painter::state::height(band which, position at, std::vector<grown>* sizes)
{
    compiled_band& band = band_of(which);
    double total = band.height * factor;
    // Returns before the loop, so `sizes` receives nothing for a band that does not grow.
    if (!band.grows) {
        return total;
    }
    for (compiled_object& object : band.objects) {
        grown size{object.box.height() * factor, factor};
        if (object.grows && visible(object, at)) {
            size = grow(object, at);
            if (!object.room) {
                // Keeps the drawn gap under the object: in a band of 100, an object from 20 to 40
                // has 60 below it, so growing to 50 at factor 1 makes the band 130. An object
                // reaching past the band's bottom counts as having no gap.
                const double below = std::max(band.height - object.box.bottom(), 0.0);
                total = std::max(total, (object.box.top() + below) * factor + size.height);
            }
        }
        // Hidden and fixed objects get an entry too, so that the sizes line up with the band's
        // objects by index.
        if (sizes) {
            sizes->push_back(size);
        }
    }
    return total;
}

} // namespace vx
