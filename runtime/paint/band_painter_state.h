#pragma once

// The inside of band_painter, shared by the files that lay out, paint and nest its bands.

#include "runtime/paint/band_painter.h"

#include <QFont>
#include <QRectF>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vx {

/// A growing object that would reach the next field is set no tighter than this.
inline constexpr double tightest = 0.4;
/// Steps of the search for how tight: each halves the doubt, so this is to a few thousandths.
inline constexpr int tightening_steps = 9;
/// Nested reports kept; a list that shows one per row reads them again beyond that.
inline constexpr std::size_t nested_kept = 256;
/// How far beyond its band an object may still be seen: a border just outside a field at its edge.
inline constexpr double band_overhang = 2;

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
    /// Whether the band being painted is a selected row.
    bool selected = false;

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
    /// The object's font for this painter's device, made again only when the device or scale changes.
    const QFont& font_of(compiled_object& object, const QPainter& painter, double scale) const;
    void paint_object(QPainter& painter, compiled_object& object, const QRectF& box, double scale,
                      position at);
    void paint_band(QPainter& painter, band which, position at, QPointF origin);
};

} // namespace vx
