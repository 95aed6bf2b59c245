#pragma once

#include "layout/controls/graph_parts.h"
#include "runtime/core/decimal.h"

#include <QString>

#include <optional>

class qor_graph;

/// One point of a graph, as its display expressions see it.
struct graph_point {
    QString category;
    std::optional<vx::decimal> value;
    QString series;
    /// The point's part of its series' total, 0.25 for a quarter; pies only.
    std::optional<vx::decimal> share;
};

/// The words of a graph's texts: each text's display expression evaluated at a point and shown in
/// the text's display format. The expression may name `title`, `category`, `value`, `series`,
/// `seriescount`, `categorycount`, `percentofseries`, `categoryaxislabel`, `valuesaxislabel` and
/// `seriesaxislabel`, with the runtime's functions (runtime/core/expression.h). A text that is not
/// displayed, or whose expression does not parse, has no words.
QString graph_words(const qor_graph& graph, const graph_text& look, const graph_point& at = {});
