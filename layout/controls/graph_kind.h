#pragma once

#include <QString>

#include <optional>
#include <vector>

/// What a graph draws for its `graphtype`:
///
/// | graphtype | draws |
/// |---|---|
/// | 1 | areas: each series a band from the category axis up to its values |
/// | 2 | columns, the series of a category side by side |
/// | 3 | columns, the series of a category stacked |
/// | 4 | lines: each series a line through its values, a mark at each |
/// | 5 | pies: one for each series, a slice for each category |
/// | 6 | columns side by side, standing out from the plot by `depth` (the framework's default) |
/// | 7 | columns stacked, standing out by `depth` |
///
/// Any other graphtype draws the title, the legend and the axes without values.
struct graph_kind {
    enum class shape { area, column, line, pie };
    shape drawn = shape::column;
    bool stacked = false;
    bool solid = false; ///< stands out from the plot by the graph's depth

    bool operator==(const graph_kind&) const = default;
};

std::optional<graph_kind> kind_of(int graphtype);

/// The order in which a graph draws its series or categories, as indexes into `names`, by the sort
/// code: 1 as they were added, 2 ascending and 3 descending by name, in the desk's order of texts
/// (digits, Latin, then Han by pinyin), names that rank alike keeping the order they were added.
/// Any other code keeps the order they were added.
std::vector<int> drawing_order(const std::vector<QString>& names, int sort);
