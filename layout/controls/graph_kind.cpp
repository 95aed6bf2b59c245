/*
 * Translates the graph's numeric codes: graphtype into what is drawn, and the sort code into an
 * order of indexes. The names themselves are not moved, so an index still leads to the values and
 * colour of its series or category.
 */
#include "layout/controls/graph_kind.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <numeric>

std::optional<graph_kind> kind_of(int graphtype)
{
    using shape = graph_kind::shape;
    switch (graphtype) {
    case 1:
        return graph_kind{shape::area};
    case 2:
        return graph_kind{shape::column};
    case 3:
        return graph_kind{shape::column, true};
    case 4:
        return graph_kind{shape::line};
    case 5:
        return graph_kind{shape::pie};
    case 6:
        return graph_kind{shape::column, false, true};
    case 7:
        return graph_kind{shape::column, true, true};
    default:
        return std::nullopt;
    }
}

std::vector<int> drawing_order(const std::vector<QString>& names, int sort)
{
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // Unsorted orders leave before the ranks are worked out.
    if (sort != 2 && sort != 3)
        return order;
    const std::vector<int> ranks = vx::dictionary_ranks(names);
    // Ranks 2, 1, 2 sorted descending give 0, 2, 1: the stable sort keeps index 0 before 2.
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        return sort == 2 ? ranks[left] < ranks[right] : ranks[left] > ranks[right];
    });
    return order;
}
