/*
 * Turns a display expression into words by offering the graph and one point as a data source of a
 * single row. graph_words() parses the expression against that source, evaluates it on the same
 * source and formats the result. Names become handles in find_name(), and read() answers a handle
 * with the current setting or point value.
 */
#include "layout/controls/graph_words.h"

#include "layout/controls/qor_graph.h"
#include "runtime/core/expression.h"
#include "runtime/core/format.h"
#include "runtime/core/text.h"

#include <array>

namespace {

// The enumerators are positions in `names`, so both lists must keep the same order: a name added
// to one needs its place in the other.
enum name : int {
    title,
    category,
    value,
    series,
    seriescount,
    categorycount,
    percentofseries,
    categoryaxislabel,
    valuesaxislabel,
    seriesaxislabel
};
constexpr std::array<const char*, 10> names = {"title",           "category",          "value",
                                               "series",          "seriescount",       "categorycount",
                                               "percentofseries", "categoryaxislabel", "valuesaxislabel",
                                               "seriesaxislabel"};

/// The graph and the point, under the names of the expressions.
class point_source final : public vx::expression_source {
public:
    point_source(const qor_graph& graph, const graph_point& at) : graph_(graph), at_(at) {}

    std::optional<int> find_name(QStringView wanted) const override
    {
        // The position found is the handle that read() later receives, so handles run from 0 to 9.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (vx::same_name(wanted, QString::fromLatin1(names[i])))
                return static_cast<int>(i);
        return std::nullopt;
    }
    vx::value read(int handle, int /*row*/) const override
    {
        switch (handle) {
        case title:
            return graph_.title;
        case category:
            return at_.category;
        case value:
            return at_.value;
        case series:
            return at_.series;
        case seriescount:
            return graph_.series_names().size();
        case categorycount:
            return graph_.category_names().size();
        case percentofseries:
            return at_.share;
        case categoryaxislabel:
            return graph_.category.label;
        case valuesaxislabel:
            return graph_.values.label;
        // Of the handles find_name() gives out, just `seriesaxislabel` gets here.
        default:
            return graph_.series.label;
        }
    }
    int row_count() const override { return 1; }
    int current_row() const override { return 1; }

private:
    // Held by reference, so the graph and the point must outlive the source; within graph_words()
    // they do.
    const qor_graph& graph_;
    const graph_point& at_;
};

} // namespace

QString graph_words(const qor_graph& graph, const graph_text& look, const graph_point& at)
{
    if (!look.displayed)
        return {};
    const point_source source(graph, at);
    const std::optional<vx::expression> parsed = vx::expression::parse(look.expression, source);
    if (!parsed)
        return {};
    // Row 1 is the one row that the source reports. A null result becomes empty text and skips the
    // format.
    const vx::value shown = parsed->evaluate(source, {.row = 1});
    return shown.is_null() ? QString() : vx::format(shown, look.format);
}
