// The axes of a graph with its values between them: the values axis on the left with its steps, the
// category axis below with a slot for each category, and in each slot the areas, columns or lines of
// the series. Lengths are pixels of the control.

#include "layout/controls/graph_drawing.h"
#include "layout/controls/graph_scale.h"
#include "layout/controls/graph_words.h"
#include "layout/controls/qor_graph.h"
#include "runtime/core/format.h"

#include <algorithm>

namespace graph_drawing {

namespace {

constexpr vx::colour grid_colour = vx::rgb(215, 215, 215);
constexpr vx::colour minor_grid_colour = vx::rgb(235, 235, 235);
constexpr int mark = 5; ///< the square at each value of a line

// Any style other than solid_line, 0 included, hides the line.
bool drawn(const graph_axis& axis, axis_line which)
{
    return axis.lines[static_cast<int>(which)] == solid_line;
}

/// The smallest and largest that the values axis must show: the values themselves, or for stacked
/// columns the sums of each category's values above 0 and below it.
std::pair<vx::decimal, vx::decimal> extremes(const qor_graph& graph, const std::optional<graph_kind>& kind)
{
    vx::decimal smallest = 0;
    vx::decimal largest = 0;
    bool any = false;
    // The first value sets both ends, so that 0 is not forced into the range: 5 and 8 give 5 to 8.
    // With no value at all both stay 0.
    const auto take = [&](vx::decimal v) {
        smallest = any ? std::min(smallest, v) : v;
        largest = any ? std::max(largest, v) : v;
        any = true;
    };
    // Without a kind there is still a range, so that the axes can be drawn.
    if (!kind)
        return {0, 0};
    const int series_count = static_cast<int>(graph.series_names().size());
    for (int c = 1; c <= static_cast<int>(graph.category_names().size()); ++c) {
        vx::decimal above = 0;
        vx::decimal below = 0;
        for (int s = 1; s <= series_count; ++s) {
            // value_at counts series and categories from 1, and may have no value for a pair.
            const auto v = graph.value_at(s, c);
            if (!v)
                continue;
            if (!kind->stacked)
                take(*v);
            else if (*v > 0)
                above += *v;
            else
                below += *v;
        }
        // Values 30, 20 and -10 give 50 and -10. A category with nothing below 0 still adds 0, so
        // a stacked range reaches 0.
        if (kind->stacked) {
            take(above);
            take(below);
        }
    }
    return {smallest, largest};
}

} // namespace

// Works from the outside in: it measures the texts, takes their room from the plot, then draws the
// grid, the values and last the axes. The scale comes first, because its marks decide how wide the
// texts on the left are.
void paint_plot(const qor_graph& graph, vx::painter& on, vx::rect room, const std::optional<graph_kind>& kind,
                const std::vector<int>& series_order, const std::vector<int>& category_order)
{
    const graph_axis& values = graph.values;
    const graph_axis& category = graph.category;
    const auto [smallest, largest] = extremes(graph, kind);
    const graph_scale scale = scale_for(smallest, largest, values.auto_scale);
    const std::vector<vx::decimal> marks = scale.marks();
    std::vector<QString> mark_words;
    int mark_width = 0;
    int line_height = 0;
    for (const vx::decimal step : marks) {
        mark_words.push_back(graph_words(graph, values.text, {.value = step}));
        const vx::extent size = text_size(on, values.text, mark_words.back());
        mark_width = std::max(mark_width, size.width);
        line_height = std::max(line_height, size.height);
    }

    // The axis labels: the values label on the left, the category label below.
    const QString values_label = graph_words(graph, values.label_text);
    const vx::extent values_label_size = text_size(on, values.label_text, values_label);
    const QString category_label = graph_words(graph, category.label_text);
    const vx::extent category_label_size = text_size(on, category.label_text, category_label);
    std::vector<QString> category_words;
    int category_line = 0;
    for (const QString& name : graph.category_names()) {
        category_words.push_back(graph_words(graph, category.text, {.category = name}));
        category_line = std::max(category_line, text_size(on, category.text, category_words.back()).height);
    }

    // A label 12 wide and marks 30 wide give 12 + 6 + 30 + 4 + 2 = 54; without the label neither
    // its width nor the padding counts, which leaves 36.
    const int left = values_label_size.width + (values_label_size.width ? pad : 0) + mark_width + tick + 2;
    const int below =
        category_line + tick + 2 + category_label_size.height + (category_label_size.height ? pad : 0);
    // Half a line stays free at the top, because the text of the highest step is centred on its
    // line and reaches above the plot.
    vx::rect plot{room.x + left, room.y + line_height / 2, room.width - left,
                  room.height - below - line_height / 2};
    const int count = static_cast<int>(category_order.size());
    const int series_count = static_cast<int>(series_order.size());
    // Stacked columns share one place in the slot, however many series there are.
    const int beside = kind && kind->drawn == graph_kind::shape::column && !kind->stacked ? series_count : 1;
    // Solid columns stand out up and to the right by their depth, a share of their width: the plot
    // gives up that much at its top and its right.
    int deep = 0;
    if (kind && kind->solid && count > 0 && plot.width > 0) {
        // With a plot 400 wide, 4 categories, 2 series side by side and spacing 100, a column is
        // 400 / 4 / (2 + 1) = 33.3 wide. Depth 100 then stands out by half of that, 16 pixels.
        const double column = plot.width / double(count) / (std::max(1, beside) + graph.spacing / 100.0);
        deep = std::max(0, static_cast<int>(column * graph.depth / 200));
        plot.width -= deep;
        // Moving the top down and shortening by the same amount keeps the bottom edge where the
        // category axis was planned.
        plot.y += deep;
        plot.height -= deep;
    }
    // The labels wait until the depth is taken off, so that they are centred along the final plot.
    draw_text(on, graph, values.label_text, values_label,
              {room.x, plot.y, values_label_size.width, plot.height});
    draw_text(
        on, graph, category.label_text, category_label,
        {plot.x, room.y + room.height - category_label_size.height, plot.width, category_label_size.height});
    // A control too small for a plot still shows its two labels.
    if (plot.width <= 0 || plot.height <= 0)
        return;

    // Pixels count downwards, so the fraction is taken from the bottom edge: with the plot at 10,
    // height 200, a fraction of 0.25 gives 210 - 50 = 160. The 0.5 rounds to the nearest pixel.
    // The plot must have its final size before the first call.
    const auto y_of = [&](vx::decimal v) {
        return plot.y + plot.height - static_cast<int>(scale.fraction(v) * plot.height + 0.5);
    };
    // Negative leads left, out of the plot. The category ticks subtract it, which turns the same
    // sign into downwards, below the plot.
    const int out = values.tick_side == 2 ? -tick : tick;

    // Values axis: grid lines across the plot, tick marks and the values at each step.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int y = y_of(marks[i]);
        if (drawn(values, axis_line::major_grid))
            on.line(plot.x, y, plot.x + plot.width, y, grid_colour);
        if (drawn(values, axis_line::major_ticks))
            on.line(plot.x, y, plot.x + out, y, graph.text_colour());
        // The last step has no next one to divide the distance to.
        if (i + 1 < marks.size() && values.minor_divisions > 1) {
            for (int part = 1; part < values.minor_divisions; ++part) {
                // Between steps at 160 and 120, two divisions put the minor line at 160 - 40 / 2 =
                // 140.
                const int minor = y + (y_of(marks[i + 1]) - y) * part / values.minor_divisions;
                if (drawn(values, axis_line::minor_grid))
                    on.line(plot.x, minor, plot.x + plot.width, minor, minor_grid_colour);
                if (drawn(values, axis_line::minor_ticks))
                    on.line(plot.x, minor, plot.x + out / 2, minor, graph.text_colour());
            }
        }
        const vx::rect words_room{room.x + values_label_size.width + (values_label_size.width ? pad : 0),
                                  y - line_height / 2, mark_width, line_height};
        // Steps run upwards, so the one before has the larger y. The distance counts from that
        // step whether or not its own text was drawn.
        const bool crowded = i > 0 && !values.every_text && y_of(marks[i - 1]) - y < line_height;
        if (!crowded)
            draw_text(on, graph, values.text, mark_words[i], words_room);
    }

    // Category axis: a slot for each category, with its grid line, tick mark and name.
    const auto slot_left = [&](int slot) { return plot.x + plot.width * slot / count; };
    // Taken from the slot's two edges: 33 and 66 give 49.
    const auto slot_centre = [&](int slot) { return (slot_left(slot) + slot_left(slot + 1)) / 2; };
    // Columns and areas stand on 0, or on the nearest end of the scale where 0 lies outside it: on
    // a scale from 20 to 80 they stand on 20.
    const int base = y_of(std::clamp(vx::decimal(0), scale.low, scale.high));
    // One pixel left of the plot, so that a name starting exactly at its edge passes the
    // comparison below.
    int last_text_end = plot.x - 1;
    for (int slot = 0; slot < count; ++slot) {
        // Both edges come from the slot's number rather than from adding up widths: 100 pixels in
        // 3 slots give 0, 33, 66 and 100, with no gap and the last edge on the plot's right.
        const int from = slot_left(slot);
        const int to = slot_left(slot + 1);
        // The first slot's left edge is the values axis, so it gets no grid line.
        if (slot > 0 && drawn(category, axis_line::major_grid))
            on.line(from, plot.y, from, plot.y + plot.height, grid_colour);
        if (drawn(category, axis_line::major_ticks))
            on.line(to, plot.y + plot.height, to, plot.y + plot.height - out, graph.text_colour());
        // The words are kept in the order the categories were added; category_order leads from the
        // slot to them.
        const QString& name = category_words[category_order[slot]];
        const int name_width = text_size(on, category.text, name).width;
        const int start = from + (to - from - name_width) / 2;
        // A name is measured against the last one drawn, so after a name is left out the next may
        // fit again.
        if (category.every_text || start > last_text_end) {
            draw_text(on, graph, category.text, name,
                      {from, plot.y + plot.height + tick + 2, to - from, category_line});
            last_text_end = start + name_width;
        }
    }

    // The values.
    if (kind && kind->drawn == graph_kind::shape::column) {
        for (int slot = 0; slot < count; ++slot) {
            const int c = category_order[slot];
            // A slot 100 wide with 2 series and spacing 100 gives columns of 33.3. Half the
            // spacing, 16 pixels, goes before the first column, and the second starts 33 further
            // on.
            const double column = (slot_left(slot + 1) - slot_left(slot)) / (beside + graph.spacing / 100.0);
            const int first = slot_left(slot) + static_cast<int>(column * graph.spacing / 200.0);
            // Very narrow slots still show a line of one pixel for each value.
            const int width = std::max(1, static_cast<int>(column));
            vx::decimal above = 0;
            vx::decimal below = 0;
            for (int place = 0; place < series_count; ++place) {
                // Colour and value go by the series' own index, not its place, so sorting does not
                // recolour the graph.
                const int s = series_order[place];
                const auto v = graph.value_at(s + 1, c + 1);
                if (!v)
                    continue;
                // The offset goes by place, so a missing value leaves its gap and the columns
                // after it do not move up.
                int x = first + static_cast<int>(column * place);
                int from = base;
                int to = y_of(*v);
                // Values above 0 pile upwards and the rest downwards, each from its own sum. With
                // 30 and then 20, the second column runs from 30 to 50. The start must be read
                // before the value is added.
                if (kind->stacked) {
                    vx::decimal& pile = *v > 0 ? above : below;
                    x = first;
                    from = y_of(pile);
                    pile += *v;
                    to = y_of(pile);
                }
                const vx::colour colour = colour_of(s);
                // A column below the base has its start above its end; taking the smaller y and
                // the absolute height serves both directions.
                const int top = std::min(from, to);
                on.fill({x, top, width, std::abs(from - to)}, colour);
                // The lighter top and the darker side are painted right after the front, so that a
                // neighbour to the right, painted later, covers the side where they overlap.
                if (deep > 0) {
                    on.polygon(
                        {{x, top}, {x + deep, top - deep}, {x + width + deep, top - deep}, {x + width, top}},
                        shaded(colour, 120), shaded(colour, 60));
                    const int bottom = std::max(from, to);
                    on.polygon({{x + width, top},
                                {x + width + deep, top - deep},
                                {x + width + deep, bottom - deep},
                                {x + width, bottom}},
                               shaded(colour, 70), shaded(colour, 60));
                }
            }
        }
    } else if (kind) {
        // Whatever is neither a column nor an area is drawn as a line.
        const bool area = kind->drawn == graph_kind::shape::area;
        for (const int s : series_order) {
            const vx::colour colour = colour_of(s);
            std::vector<std::pair<int, int>> outline;
            std::optional<std::pair<int, int>> before;
            for (int slot = 0; slot < count; ++slot) {
                const auto v = graph.value_at(s + 1, category_order[slot] + 1);
                // An area counts a missing value as 0, so that its outline has a point in every
                // slot.
                if (area) {
                    outline.emplace_back(slot_centre(slot), y_of(v.value_or(0)));
                    continue;
                }
                // A line breaks at a missing value: with 5, none and 7 there are two marks and
                // nothing between them.
                if (!v) {
                    before.reset();
                    continue;
                }
                const std::pair<int, int> point{slot_centre(slot), y_of(*v)};
                if (before)
                    on.line(before->first, before->second, point.first, point.second, colour, 2);
                // Half of 5 is 2 in whole numbers, which leaves two pixels on each side of the
                // point.
                on.fill({point.first - mark / 2, point.second - mark / 2, mark, mark}, colour);
                before = point;
            }
            // The outline ran from left to right, so it is closed under the last point first and
            // then under the first; the other way round its edges would cross.
            if (area && !outline.empty()) {
                outline.emplace_back(outline.back().first, base);
                outline.emplace_back(outline.front().first, base);
                on.polygon(outline, colour, shaded(colour, 60));
            }
        }
    }

    // The axes come last, so that grid lines and filled values do not cover them.
    if (drawn(values, axis_line::axis))
        on.line(plot.x, plot.y, plot.x, plot.y + plot.height, graph.text_colour());
    if (drawn(category, axis_line::axis))
        on.line(plot.x, plot.y + plot.height, plot.x + plot.width, plot.y + plot.height, graph.text_colour());
}

} // namespace graph_drawing
