#include "runtime/paint/band_painter.h"

#include "runtime/core/format.h"
#include "runtime/paint/desk_colours.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/object_shapes.h"
#include "runtime/paint/text_painting.h"

#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <map>

namespace vx {

namespace {

/// A growing object that would reach the next field is set no tighter than this.
constexpr double tightest = 0.4;
/// Steps of the search for how tight: each halves the doubt, so this is to a few thousandths.
constexpr int tightening_steps = 9;
/// Nested reports kept; a list that shows one per row reads them again beyond that.
constexpr std::size_t nested_kept = 256;
/// How far beyond its band an object may still be seen: a border just outside a field at its edge.
constexpr double band_overhang = 2;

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

/// An object of the definition with its expressions parsed and its place in dots.
struct compiled_object {
    const object_definition* definition = nullptr;
    QRectF box; ///< from the band's top-left; a line runs from its top-left to its bottom-right
    std::optional<expression> content;
    std::optional<expression> text_colour;
    std::optional<expression> background;
    std::optional<expression> visible;
    std::vector<std::optional<expression>> arguments;
    bool grows = false;
    /// From the object's top down to the next field below it, where there is one.
    std::optional<double> room;
    /// The last font made for painting, and what it was made for.
    QFont shown;
    double shown_dpi = 0;
    double shown_scale = 0;
};

struct compiled_band {
    double height = 0;
    std::vector<compiled_object> objects;
    bool grows = false;
};

/// How tall a growing object is for one row, and how tight its contents are set.
struct grown {
    double height = 0;
    double scale = 1;
};

struct nested_report {
    std::unique_ptr<data_store> store;
    std::unique_ptr<band_painter> painter;
};

struct band_painter::state {
    state(const data_store& shown_store, paint_target shown_on) : store(shown_store), target(shown_on) {}

    const data_store& store;
    paint_target target;
    std::array<compiled_band, 4> bands;
    std::optional<expression> detail_background;
    double width = 0;
    /// Below 1 where this paints a nested report that is set tighter: heights and type shrink by it.
    double factor = 1;
    std::map<QString, nested_report> nested;

    void compile();
    compiled_band& band_of(band which) { return bands[static_cast<std::size_t>(which)]; }
    value evaluated(const expression& formula, position at) const { return formula.evaluate(store, at); }
    bool visible(const compiled_object& object, position at) const;
    QString text_of(const compiled_object& object, position at) const;
    colour colour_of(const std::optional<expression>& formula, colour fixed, position at) const;
    QRectF placed(const compiled_object& object, QPointF origin, double height) const;
    double needed(compiled_object& object, position at, double scale);
    grown grow(compiled_object& object, position at);
    double height(band which, position at, std::vector<grown>* sizes);
    nested_report* nested_for(const compiled_object& object, position at);
    double nested_height(nested_report& report, double scale, position at);
    void paint_nested(QPainter& painter, nested_report& report, const QRectF& box, double scale, position at);
    void paint_object(QPainter& painter, compiled_object& object, const QRectF& box, double scale,
                      position at);
    void paint_band(QPainter& painter, band which, position at, QPointF origin);
};

void band_painter::state::compile()
{
    const data_object& definition = store.definition();
    const enum measure measure = definition.measure;
    const std::array<int, 4> heights{definition.header_height, definition.detail_height,
                                     definition.summary_height, definition.footer_height};
    for (std::size_t index = 0; index < bands.size(); ++index) {
        bands[index].height = dots_y(measure, heights[index]);
    }
    detail_background = parsed(definition.detail_background_expression, store);
    for (const object_definition& object : definition.objects) {
        compiled_object compiled{.definition = &object};
        if (object.kind == object_kind::line) {
            compiled.box = QRectF(QPointF(dots_x(measure, object.x), dots_y(measure, object.y)),
                                  QPointF(dots_x(measure, object.x2), dots_y(measure, object.y2)));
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
    for (compiled_band& band : bands) {
        for (compiled_object& object : band.objects) {
            if (!object.grows) {
                continue;
            }
            band.grows = true;
            const QRectF& own = object.box;
            for (const compiled_object& other : band.objects) {
                const QRectF& below = other.box;
                if (&other != &object && is_field(*other.definition) && below.top() >= own.bottom() &&
                    below.left() < own.right() && below.right() > own.left()) {
                    const double room = std::max(below.top() - own.top(), own.height());
                    object.room = std::min(object.room.value_or(room), room);
                }
            }
        }
    }
}

bool band_painter::state::visible(const compiled_object& object, position at) const
{
    return object.visible ? object.visible->holds(store, at) : object.definition->visible;
}

QString band_painter::state::text_of(const compiled_object& object, position at) const
{
    const object_definition& definition = *object.definition;
    switch (definition.kind) {
    case object_kind::column:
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
    return wrapped_height(text_of(object, at), font, measuring_device(), object.box.width());
}

grown band_painter::state::grow(compiled_object& object, position at)
{
    const double drawn = object.box.height() * factor;
    const double natural = needed(object, at, factor);
    if (!object.room || natural <= *object.room * factor) {
        return {std::max(drawn, natural), factor};
    }
    const double room = *object.room * factor;
    double loose = tightest * factor;
    double tight = factor;
    if (needed(object, at, loose) > room) {
        return {room, loose};
    }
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
    if (!band.grows) {
        return total;
    }
    for (compiled_object& object : band.objects) {
        grown size{object.box.height() * factor, factor};
        if (object.grows && visible(object, at)) {
            size = grow(object, at);
            if (!object.room) {
                const double below = std::max(band.height - object.box.bottom(), 0.0);
                total = std::max(total, (object.box.top() + below) * factor + size.height);
            }
        }
        if (sizes) {
            sizes->push_back(size);
        }
    }
    return total;
}

nested_report* band_painter::state::nested_for(const compiled_object& object, position at)
{
    parameters arguments;
    QString key = object.definition->name + QChar(0x1f) + object.definition->text;
    for (const std::optional<expression>& argument : object.arguments) {
        arguments.push_back(argument ? evaluated(*argument, at) : value());
        key += QChar(0x1f) + arguments.back().text();
    }
    const auto found = nested.find(key);
    if (found != nested.end()) {
        return found->second.painter ? &found->second : nullptr;
    }
    if (nested.size() >= nested_kept) {
        nested.clear();
    }
    nested_report& report = nested[key];
    auto inner = std::make_unique<data_store>(object.definition->text);
    if (!inner->has_definition()) {
        return nullptr;
    }
    if (transaction* database = store.connection()) {
        inner->set_transaction(*database);
        if (inner->retrieve(arguments) < 0) {
            inner->reset();
        }
    }
    report.store = std::move(inner);
    report.painter = std::make_unique<band_painter>(*report.store, target);
    return &report;
}

double band_painter::state::nested_height(nested_report& report, double scale, position at)
{
    state& inner = *report.painter->state_;
    inner.factor = scale;
    const int rows = inner.store.row_count();
    const position first{std::min(rows, 1), at.page, at.page_count};
    double total = inner.height(band::header, first, nullptr) + inner.height(band::footer, first, nullptr);
    for (int row = 1; row <= rows; ++row) {
        total += inner.height(band::detail, {row, at.page, at.page_count}, nullptr);
    }
    return total + inner.height(band::summary, {rows, at.page, at.page_count}, nullptr);
}

void band_painter::state::paint_nested(QPainter& painter, nested_report& report, const QRectF& box,
                                       double scale, position at)
{
    state& inner = *report.painter->state_;
    inner.factor = scale;
    const int rows = inner.store.row_count();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    QPointF origin = box.topLeft();
    const auto paint = [&](band which, int row) {
        const position here{row, at.page, at.page_count};
        const double height = inner.height(which, here, nullptr);
        inner.paint_band(painter, which, here, origin);
        origin.ry() += height;
    };
    paint(band::header, std::min(rows, 1));
    for (int row = 1; row <= rows; ++row) {
        paint(band::detail, row);
    }
    paint(band::summary, rows);
    paint(band::footer, std::min(rows, 1));
    painter.restore();
}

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

void band_painter::state::paint_object(QPainter& painter, compiled_object& object, const QRectF& box,
                                       double scale, position at)
{
    const object_definition& definition = *object.definition;
    const std::optional<QColor> ink = to_qcolor(colour_of(object.text_colour, definition.text_colour, at));
    const std::optional<QColor> fill = to_qcolor(colour_of(object.background, definition.background, at));
    const double pen_width = dots_x(store.definition().measure, definition.pen_width);
    switch (definition.kind) {
    case object_kind::line:
        draw_line(painter, box.topLeft(), box.bottomRight(), pen_width, ink.value_or(Qt::black));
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
        if (nested_report* report = nested_for(object, at)) {
            paint_nested(painter, *report, box, scale, at);
        }
        break;
    case object_kind::button:
        draw_button_face(painter, box);
        [[fallthrough]];
    case object_kind::text:
    case object_kind::column:
    case object_kind::compute:
        if (fill && definition.kind != object_kind::button) {
            painter.fillRect(box, *fill);
        }
        if (ink) {
            const double dpi = painter.device()->logicalDpiY();
            if (object.shown_dpi != dpi || object.shown_scale != scale) {
                object.shown = desk_font(definition.font, target, scale, dpi);
                object.shown_dpi = dpi;
                object.shown_scale = scale;
            }
            painter.setPen(*ink);
            const alignment align =
                definition.kind == object_kind::button ? alignment::centre : definition.align;
            draw_text(painter, text_of(object, at), object.shown, box, align, object.grows);
        }
        break;
    }
    draw_border(painter, box, definition.border);
}

void band_painter::state::paint_band(QPainter& painter, band which, position at, QPointF origin)
{
    compiled_band& band = band_of(which);
    std::vector<grown> sizes;
    const double total = height(which, at, band.grows ? &sizes : nullptr);
    if (total <= 0) {
        return;
    }
    painter.save();
    painter.setClipRect(QRectF(origin.x() - width - band_overhang, origin.y() - band_overhang,
                               3 * width + 2 * band_overhang, total + 2 * band_overhang),
                        Qt::IntersectClip);
    const std::optional<expression>& striped = which == band::detail ? detail_background : std::nullopt;
    if (const auto fill = to_qcolor(colour_of(striped, store.definition().background, at))) {
        painter.fillRect(QRectF(origin, QSizeF(width, total)), *fill);
    }
    for (std::size_t index = 0; index < band.objects.size(); ++index) {
        compiled_object& object = band.objects[index];
        if (!visible(object, at) ||
            (object.definition->kind == object_kind::button && target == paint_target::paper)) {
            continue;
        }
        const grown size = band.grows ? sizes[index] : grown{object.box.height() * factor, factor};
        paint_object(painter, object, placed(object, origin, size.height), size.scale, at);
    }
    painter.restore();
}

band_painter::band_painter(const data_store& store, paint_target target)
    : state_(std::make_unique<state>(store, target))
{
    if (store.has_definition()) {
        state_->compile();
    }
}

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

void band_painter::paint(QPainter& painter, band which, position at, QPointF origin)
{
    state_->paint_band(painter, which, at, origin);
}

void band_painter::forget_nested_reports()
{
    state_->nested.clear();
}

} // namespace vx
