// How the graph draws itself: the title on top, the legend on its side, and in the room that is
// left either its pies or its axes with the values (graph_plot.cpp), in pixels of the control.

#include "layout/controls/graph_drawing.h"
#include "layout/controls/graph_words.h"
#include "layout/controls/qor_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace graph_drawing;

namespace {

/// Takes the legend's room from `room`: a coloured square and a name for each entry, on the side that
/// `side` names (1 above, 2 below, 3 left, 4 right).
void paint_legend(vx::painter& on, const qor_graph& graph, vx::rect& room, int side,
                  const std::vector<QString>& names, const std::vector<int>& colours)
{
    // A first pass finds the tallest line and the widest name, so that all entries share one size.
    // A line is at least as high as the square.
    int line = 0;
    int widest = 0;
    for (const QString& name : names) {
        const vx::extent size = text_size(on, graph.legenddispattr, name);
        line = std::max({line, size.height, swatch});
        widest = std::max(widest, size.width);
    }
    const int entry = swatch + 4 + widest;
    const bool upright = side >= 3;
    const int count = static_cast<int>(names.size());
    // The gap after the last entry is taken off again: three entries in a row take three widths
    // and two gaps.
    const int across = upright ? entry : count * (entry + pad) - pad;
    const int down = upright ? count * (line + 2) - 2 : line;
    // Starts centred both ways; the switch then moves the box to its edge along one axis and
    // leaves the other centred. Each case places the box before it shrinks the room, since the
    // place is measured from the full room.
    vx::rect box{room.x + (room.width - across) / 2, room.y + (room.height - down) / 2, across, down};
    switch (side) {
    case 1:
        box.y = room.y;
        room.y += down + pad;
        room.height -= down + pad;
        break;
    case 2:
        box.y = room.y + room.height - down;
        room.height -= down + pad;
        break;
    case 3:
        box.x = room.x;
        room.x += across + pad;
        room.width -= across + pad;
        break;
    default:
        box.x = room.x + room.width - across;
        room.width -= across + pad;
        break;
    }
    for (int i = 0; i < count; ++i) {
        const int x = upright ? box.x : box.x + i * (entry + pad);
        const int y = upright ? box.y + i * (line + 2) : box.y;
        // The colour goes by the entry's index in the order added, not by its place in the legend,
        // so sorting does not change colours.
        on.fill({x, y + (line - swatch) / 2, swatch, swatch}, colour_of(colours[i]));
        draw_text(on, graph, graph.legenddispattr, names[i], {x + swatch + 4, y, widest, line});
    }
}

/// A pie for each series side by side, a slice for each category with a value above 0, clockwise
/// from twelve o'clock; each slice labelled outside the pie as the pie labels' expression says.
void paint_pies(vx::painter& on, const qor_graph& graph, vx::rect room, const std::vector<int>& series_order,
                const std::vector<int>& category_order)
{
    struct slice {
        int category;
        double start;
        double span;
        QString words;
    };
    // The pies are worked out in full before anything is drawn, because the largest label of all
    // of them limits the diameter they share.
    const int count = static_cast<int>(series_order.size());
    std::vector<std::vector<slice>> pies(series_order.size());
    vx::extent label{};
    for (int p = 0; p < count; ++p) {
        const int s = series_order[p];
        vx::decimal total = 0;
        // Counts the same values that the slices below are made from. A series with nothing above
        // 0 has a total of 0, but its values are all skipped below, so nothing is divided by it.
        for (const int c : category_order)
            if (const auto v = graph.value_at(s + 1, c + 1); v && *v > 0)
                total += *v;
        // Angles are in degrees, counter-clockwise from three o'clock, so 90 is the top and a
        // negative span runs clockwise. Values 1 and 3 give shares 0.25 and 0.75: the first slice
        // goes from 90 to 0, the second from 0 on through -270.
        double start = 90;
        for (const int c : category_order) {
            const auto v = graph.value_at(s + 1, c + 1);
            if (!v || *v <= 0)
                continue;
            const vx::decimal share = *v / total;
            const double span = -360 * share.text().toDouble();
            const QString words = graph_words(graph, graph.piedispattr,
                                              {.category = graph.category_names()[c],
                                               .value = v,
                                               .series = graph.series_names()[s],
                                               .share = share});
            const vx::extent size = text_size(on, graph.piedispattr, words);
            label = {std::max(label.width, size.width), std::max(label.height, size.height)};
            pies[p].push_back({c, start, span, words});
            start += span;
        }
    }
    for (int p = 0; p < count; ++p) {
        // Multiplying before dividing spreads the rounding over the cells: a width of 100 for
        // three pies starts them at 0, 33 and 66.
        const vx::rect cell{room.x + room.width * p / count, room.y, room.width / count, room.height};
        // Leaves room for a label and its gap on both sides of the pie. In a cell too small for
        // that, neither pie nor labels are drawn.
        const int diameter =
            std::min(cell.width - 2 * (label.width + pad), cell.height - 2 * (label.height + pad));
        if (diameter <= 0)
            continue;
        const vx::rect bounds{cell.x + (cell.width - diameter) / 2, cell.y + (cell.height - diameter) / 2,
                              diameter, diameter};
        const double centre_x = bounds.x + diameter / 2.0;
        const double centre_y = bounds.y + diameter / 2.0;
        for (const slice& piece : pies[p]) {
            on.pie(bounds, piece.start, piece.span, colour_of(piece.category),
                   shaded(colour_of(piece.category), 60));
            const vx::extent size = text_size(on, graph.piedispattr, piece.words);
            // The angle halfway through the slice, in radians for the functions below: a slice
            // from 90 to 0 has its label at 45 degrees, to the upper right.
            const double middle = (piece.start + piece.span / 2) * std::numbers::pi / 180;
            // Just outside the rim, the label's nearer side towards the pie.
            const double x = centre_x + std::cos(middle) * (diameter / 2.0 + pad + size.width / 2.0);
            // Subtracted because y grows downwards on the canvas while the angle grows upwards.
            const double y = centre_y - std::sin(middle) * (diameter / 2.0 + pad + size.height / 2.0);
            draw_text(on, graph, graph.piedispattr, piece.words,
                      {static_cast<int>(std::lround(x - size.width / 2.0)),
                       static_cast<int>(std::lround(y - size.height / 2.0)), size.width, size.height});
        }
    }
}

} // namespace

// The order matters: the title and then the legend each cut their part from `room`, and the pies
// or the plot get what remains.
void qor_graph::paint(vx::painter& on)
{
    const vx::extent whole = on.size();
    vx::rect room{pad, pad, whole.width - 2 * pad, whole.height - 2 * pad};

    const QString heading = graph_words(*this, titledispattr);
    // A heading without height takes no room, not even the gap below it.
    if (const vx::extent size = text_size(on, titledispattr, heading); size.height > 0) {
        draw_text(on, *this, titledispattr, heading, {room.x, room.y, room.width, size.height});
        room.y += size.height + pad;
        room.height -= size.height + pad;
    }

    const std::optional<graph_kind> kind = kind_of(graphtype);
    const bool pies = kind && kind->drawn == graph_kind::shape::pie;
    // Both orders hold indexes from 0 into the name lists; value_at() counts from 1, hence the + 1
    // where the pies read values.
    const std::vector<int> series_order = drawing_order(series_, seriessort);
    const std::vector<int> category_order = drawing_order(categories_, categorysort);

    // A pie's colours stand for its categories, which its legend names in the place of series.
    const std::vector<int>& entries = pies ? category_order : series_order;
    const std::vector<QString>& entry_names = pies ? categories_ : series_;
    std::vector<QString> names;
    // A pie's entry carries the category name as its series too, so a legend expression that names
    // `series` still shows the category.
    for (const int i : entries)
        names.push_back(graph_words(*this, legenddispattr,
                                    pies ? graph_point{.category = entry_names[i], .series = entry_names[i]}
                                         : graph_point{.series = entry_names[i]}));
    // Letting through just 1 to 4 is what allows paint_legend() to treat its default case as the
    // right side.
    if (legend >= 1 && legend <= 4 && !names.empty() && legenddispattr.displayed)
        paint_legend(on, *this, room, legend, names, entries);

    if (pies)
        paint_pies(on, *this, room, series_order, category_order);
    else
        paint_plot(*this, on, room, kind, series_order, category_order);
}
