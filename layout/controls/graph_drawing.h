#pragma once

#include "layout/controls/graph_kind.h"
#include "layout/controls/graph_parts.h"
#include "runtime/ui/painter.h"

#include <vector>

class qor_graph;

// What the parts of a graph's painting share (qor_graph_paint.cpp draws the title, the legend and
// the pies, graph_plot.cpp the axes with their values). Lengths are pixels of the control.
namespace graph_drawing {

inline constexpr int pad = 6;
inline constexpr int tick = 4;
inline constexpr int swatch = 10;

/// The colour of the n-th series (of the n-th category in a pie), from 0.
vx::colour colour_of(int index);
/// The colour lighter or darker, as a face turned towards or from the light: `percent` of each of
/// red, green and blue, up to their whole.
vx::colour shaded(vx::colour colour, int percent);

vx::extent text_size(const vx::painter& on, const graph_text& look, const QString& words);
/// Draws the words in `room` as the text's look has them.
void draw_text(vx::painter& on, const qor_graph& graph, const graph_text& look, const QString& words,
               vx::rect room);

/// The axes of a graph that has them, with the values in `room`: the values axis on the left, the
/// category axis below, the series and categories in the orders given. No values where `kind` is none.
void paint_plot(const qor_graph& graph, vx::painter& on, vx::rect room, const std::optional<graph_kind>& kind,
                const std::vector<int>& series_order, const std::vector<int>& category_order);

} // namespace graph_drawing
