/*
 * Paints one band for one row, from its background up to the borders of its objects. paint_band()
 * gets the total height and, in a growing band, the size of each object, then clips, fills the
 * background and hands the visible objects to paint_object() in the definition's order, so that
 * later ones cover earlier ones. paint_object() settles the colours and then draws by kind. A
 * report goes on through nested_for() and paint_nested(), which come back to paint_band() on the
 * inner painter's state.
 */
#include "runtime/paint/band_painter_state.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/object_shapes.h"
#include "runtime/paint/picture_library.h"
#include "runtime/paint/text_painting.h"

#include <QPaintDevice>
#include <QPainter>

namespace vx {

// A formula that is absent, or whose result has no integer form, leaves the fixed colour in force.
colour band_painter::state::colour_of(const std::optional<expression>& formula, colour fixed,
                                      position at) const
{
    if (formula) {
        if (const auto code = evaluated(*formula, at).to_integer()) {
            return static_cast<colour>(*code);
        }
    }
    return fixed;
}

// The font is cached in the object itself, which is why a const method takes it as mutable. The
// cached dpi starts at 0, which no real device has, so the first call makes the font. The target
// needs no comparison, being set when the painter is made.
const QFont& band_painter::state::font_of(compiled_object& object, const QPainter& painter,
                                          double scale) const
{
    const double dpi = painter.device()->logicalDpiY();
    if (object.shown_dpi != dpi || object.shown_scale != scale) {
        object.shown = desk_font(object.definition->font, target, scale, dpi);
        object.shown_dpi = dpi;
        object.shown_scale = scale;
    }
    return object.shown;
}

void band_painter::state::paint_object(QPainter& painter, compiled_object& object, const QRectF& box,
                                       double scale, position at)
{
    const object_definition& definition = *object.definition;
    std::optional<QColor> ink = to_qcolor(colour_of(object.text_colour, definition.text_colour, at));
    std::optional<QColor> fill = to_qcolor(colour_of(object.background, definition.background, at));
    // The highlight replaces colours but never adds them: a transparent text stays hidden, and a
    // transparent field stays unfilled and shows the navy that paint_band() has put behind it.
    if (selected && (definition.kind == object_kind::text || definition.kind == object_kind::column ||
                     definition.kind == object_kind::compute)) {
        ink = ink ? std::optional(selection_text) : std::nullopt;
        fill = fill ? std::optional(selection_background) : std::nullopt;
    }
    const double pen_width = dots_x(store.definition().measure, definition.pen_width);
    switch (definition.kind) {
    case object_kind::line:
        draw_line(painter, box.topLeft(), box.bottomRight(), pen_width, ink.value_or(Qt::black));
        // Lines and rectangles return from their cases, so they skip the border that the other
        // kinds get at the end.
        return;
    case object_kind::rectangle:
        draw_rectangle(painter, box, pen_width, ink.value_or(Qt::black), fill);
        return;
    case object_kind::picture:
        draw_picture(painter, box, definition.text);
        break;
    case object_kind::report:
        if (fill) {
            painter.fillRect(box, *fill);
        }
        // Where the report has no usable definition this is null, and just the background and
        // border are drawn.
        if (nested_report* report = nested_for(object, at)) {
            paint_nested(painter, *report, box, scale, at);
        }
        break;
    case object_kind::button:
        draw_button_face(painter, box);
        if (ink) {
            painter.setPen(*ink);
            draw_button_label(painter, definition.text, font_of(object, painter, scale), box,
                              load_picture(definition.picture), scale);
        }
        break;
    case object_kind::text:
    case object_kind::column:
    case object_kind::compute:
        if (fill) {
            painter.fillRect(box, *fill);
        }
        if (ink) {
            painter.setPen(*ink);
            draw_text(painter, text_of(object, at), font_of(object, painter, scale),
                      text_room(box, definition.align, definition.border, target), definition.align,
                      object.grows, target);
        }
        break;
    }
    draw_border(painter, box, definition.border);
}

void band_painter::state::paint_band(QPainter& painter, band which, position at, QPointF origin)
{
    compiled_band& band = band_of(which);
    std::vector<grown> sizes;
    // Sizes are asked for only where the band can grow; its entries then run parallel to
    // band.objects.
    const double total = height(which, at, band.grows ? &sizes : nullptr);
    // Leaves before save(), so that save() and restore() stay paired.
    if (total <= 0) {
        return;
    }
    painter.save();
    // Strict above and below, generous sideways: with a width of 600 the clip runs from 602 dots
    // left of the origin to 1202 right of it. Intersecting keeps an outer clip, such as the box of
    // a nested report, in force.
    painter.setClipRect(QRectF(origin.x() - width - band_overhang, origin.y() - band_overhang,
                               3 * width + 2 * band_overhang, total + 2 * band_overhang),
                        Qt::IntersectClip);
    // An empty formula for the bands other than detail, which makes colour_of() answer the
    // definition's background.
    static const std::optional<expression> plain;
    const std::optional<expression>& striped = which == band::detail ? detail_background : plain;
    if (const auto fill = to_qcolor(colour_of(striped, store.definition().background, at))) {
        painter.fillRect(QRectF(origin, QSizeF(width, total)), selected ? selection_background : *fill);
    } else if (selected) {
        painter.fillRect(QRectF(origin, QSizeF(width, total)), selection_background);
    }
    for (std::size_t index = 0; index < band.objects.size(); ++index) {
        compiled_object& object = band.objects[index];
        if (!visible(object, at) ||
            (object.definition->kind == object_kind::button && target == paint_target::paper)) {
            continue;
        }
        // In a band that cannot grow, the factor alone sets the size: a box 20 high at factor 0.5
        // is painted 10 high with its type at half size.
        const grown size = band.grows ? sizes[index] : grown{object.box.height() * factor, factor};
        paint_object(painter, object, placed(object, origin, size.height), size.scale, at);
    }
    painter.restore();
}

} // namespace vx
