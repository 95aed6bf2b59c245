#pragma once

#include "runtime/core/look.h"

#include <QString>

#include <array>

/// How a graph shows one kind of text: its title, its legend, the labels of pie slices, and for each
/// axis the texts along it and its own label. A new one holds the graph's defaults.
struct graph_text {
    int weight = 400;                           ///< 700 and more is bold
    QString face_name;                          ///< empty: the graph's default face
    int font_family = 0;                        ///< kept for the face's fallback
    int font_pitch = 0;                         ///< kept for the face's fallback
    int alignment = 0;                          ///< 0 left, 1 centred, 2 right, in the text's own room
    vx::colour background = vx::colours::white; ///< behind the text; transparent for none
    QString format;                             ///< display format of values (runtime/core/format.h)
    /// What the text shows: "title", "category", "value", "series", "categoryaxislabel",
    /// "valuesaxislabel" or "seriesaxislabel"; anything else shows nothing.
    QString expression;
    bool displayed = false;
    int angle = 0; ///< tenths of a degree; 900 stands the text upright, one character a line

    bool operator==(const graph_text&) const = default;
};

/// The lines that an axis draws, in this order, each solid where its style is `solid_line`.
enum class axis_line { axis, major_grid, minor_grid, major_ticks, minor_ticks };
inline constexpr int solid_line = 5;

/// One axis of a graph: category (across), values (up) or series (in the legend only, for a flat
/// graph).
struct graph_axis {
    QString label;
    /// The values axis runs from 0, or from below it, to a round step above the largest value;
    /// otherwise from the smallest value to the largest.
    bool auto_scale = false;
    /// Every text along the axis is drawn even where it overlaps the one before; otherwise such a
    /// text is left out.
    bool every_text = false;
    std::array<int, 5> lines{}; ///< by axis_line
    int tick_side = 1;          ///< 1 tick marks inside the plot, 2 outside
    int minor_divisions = 1;    ///< parts between two major steps; 1 for no minor lines
    graph_text text;            ///< the texts along the axis
    graph_text label_text;      ///< the axis's own label

    bool operator==(const graph_axis&) const = default;
};

/// The framework's presets for every text and axis of a graph (see qor_graph.h).
struct graph_presets {
    static graph_text title();
    static graph_text legend();
    static graph_text pie_labels();
    static graph_axis category();
    static graph_axis values();
    static graph_axis series();
};
