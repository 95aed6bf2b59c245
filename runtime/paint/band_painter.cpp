/*
 * Turns a store's definition into the compiled bands that painting reads, and forwards the public
 * calls to that private state. The constructor runs compile() once: it converts positions to dots,
 * parses the expressions, files the objects by band and then works out how far the growing ones
 * may reach. Afterwards height() and paint() pass through to the state's layout and drawing, which
 * work on these compiled objects.
 */
#include "runtime/paint/band_painter_state.h"

namespace vx {

namespace {

// Blank text yields no expression, so that colour_of(), for one, falls back to the fixed value
// instead of evaluating anything.
std::optional<expression> parsed(const QString& text, const data_store& store)
{
    return text.trimmed().isEmpty() ? std::nullopt : expression::parse(text, store);
}

bool shows_text(object_kind kind)
{
    return kind == object_kind::text || kind == object_kind::column || kind == object_kind::compute ||
           kind == object_kind::button;
}

/// What a growing object may grow into: text, fields, pictures and reports, not lines or rectangles.
bool is_field(const object_definition& object)
{
    return object.visible && object.kind != object_kind::line && object.kind != object_kind::rectangle;
}

} // namespace

void band_painter::state::compile()
{
    const data_object& definition = store.definition();
    const enum measure measure = definition.measure;
    // The order must match the values of `band`, since band_of() turns the enum straight into an
    // index into `bands`.
    const std::array<int, 4> heights{definition.header_height, definition.detail_height,
                                     definition.summary_height, definition.footer_height};
    for (std::size_t index = 0; index < bands.size(); ++index) {
        bands[index].height = dots_y(measure, heights[index]);
    }
    detail_background = parsed(definition.detail_background_expression, store);
    for (const object_definition& object : definition.objects) {
        // Points into the store's own definition, so the objects there must stay where they are
        // for as long as this painter is used.
        compiled_object compiled{.definition = &object};
        if (object.kind == object_kind::line) {
            compiled.box = QRectF(QPointF(dots_x(measure, object.x), dots_y(measure, object.y)),
                                  QPointF(dots_x(measure, object.x2), dots_y(measure, object.y2)));
            // A line may run leftwards, with x2 less than x, so both of its ends count towards the
            // width.
            width = std::max({width, compiled.box.left(), compiled.box.right()});
        } else {
            compiled.box = QRectF(dots_x(measure, object.x), dots_y(measure, object.y),
                                  dots_x(measure, object.width), dots_y(measure, object.height));
            width = std::max(width, compiled.box.right());
        }
        if (object.kind == object_kind::compute) {
            compiled.content = parsed(object.text, store);
        } else if (object.kind == object_kind::text) {
            compiled.content = parsed(object.text_expression, store);
        }
        compiled.text_colour = parsed(object.text_colour_expression, store);
        compiled.background = parsed(object.background_expression, store);
        compiled.visible = parsed(object.visible_expression, store);
        for (const QString& argument : object.arguments) {
            compiled.arguments.push_back(parsed(argument, store));
        }
        compiled.grows = object.kind == object_kind::report || (object.grows && shows_text(object.kind));
        band_of(object.band).objects.push_back(std::move(compiled));
    }
    // A second pass, because the field below an object may come later in the definition: the whole
    // band needs its boxes first.
    for (compiled_band& band : bands) {
        for (compiled_object& object : band.objects) {
            if (!object.grows) {
                continue;
            }
            band.grows = true;
            const QRectF& own = object.box;
            for (const compiled_object& other : band.objects) {
                const QRectF& below = other.box;
                // Below means starting at or under the bottom edge and overlapping sideways;
                // fields that merely touch at a side do not limit each other.
                if (&other != &object && is_field(*other.definition) && below.top() >= own.bottom() &&
                    below.left() < own.right() && below.right() > own.left()) {
                    // The nearest field wins: an object at 10 with height 20 and fields below it
                    // at 50 and 35 gets the smaller of 40 and 25, so 25 dots.
                    const double room = std::max(below.top() - own.top(), own.height());
                    object.room = std::min(object.room.value_or(room), room);
                }
            }
        }
    }
}

band_painter::band_painter(const data_store& store, paint_target target)
    : state_(std::make_unique<state>(store, target))
{
    // Without a definition nothing is compiled: the bands hold no objects and the width stays 0.
    if (store.has_definition()) {
        state_->compile();
    }
}

// Defined here, where `state` is a complete type, as unique_ptr needs that to delete it.
band_painter::~band_painter() = default;

const data_store& band_painter::store() const
{
    return state_->store;
}

paint_target band_painter::target() const
{
    return state_->target;
}

double band_painter::height(band which, int row)
{
    return state_->height(which, {row}, nullptr);
}

double band_painter::width() const
{
    return state_->width;
}

bool band_painter::grows(band which) const
{
    return state_->band_of(which).grows;
}

void band_painter::paint(QPainter& painter, band which, position at, QPointF origin, bool selected)
{
    // Held in the state so that paint_band() and paint_object() both see it. A nested report has a
    // state of its own, so its rows keep their own colours inside a selected row.
    state_->selected = selected;
    state_->paint_band(painter, which, at, origin);
    state_->selected = false;
}

} // namespace vx
