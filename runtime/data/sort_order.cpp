/*
 * Turns a text of sort criteria into keys and puts rows in their order. parse makes one expression
 * and one direction for each criterion, and refuses the whole text if one of them is bad. apply
 * first evaluates every key for every row, then sorts row indexes by those stored values, and only
 * at the end replaces the list. The expressions read the rows through the source by position, so
 * the list must not move before they have all been evaluated.
 */
#include "runtime/data/sort_order.h"

#include "runtime/core/text.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace vx {

namespace {

/// A key's value for one row; texts are replaced by their dictionary rank.
struct sort_value {
    value held;
    // Stays -1 for a value that is not a text.
    int rank = -1;
};

int compare_values(const sort_value& left, const sort_value& right)
{
    // A null against a value gives 0 - 1 = -1, so it comes first; two nulls give 0.
    if (left.held.is_null() || right.held.is_null())
        return int(!left.held.is_null()) - int(!right.held.is_null());
    if (left.rank >= 0 && right.rank >= 0)
        return (left.rank > right.rank) - (left.rank < right.rank);
    const std::partial_ordering order = compare(left.held, right.held);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

std::optional<sort_order> sort_order::parse(QStringView text, const data_object& definition,
                                            const expression_source& source)
{
    sort_order order;
    for (QStringView part : text.split(',')) {
        part = part.trimmed();
        if (part.isEmpty())
            return std::nullopt;
        key criterion{};
        // Only the last word can be a direction; if it is none, it stays part of the expression
        // and the key ascends.
        const qsizetype blank = part.lastIndexOf(' ');
        if (blank > 0) {
            const QStringView direction = part.mid(blank + 1);
            if (same_name(direction, u"a") || same_name(direction, u"asc")) {
                part = part.left(blank).trimmed();
            } else if (same_name(direction, u"d") || same_name(direction, u"desc")) {
                criterion.descending = true;
                part = part.left(blank).trimmed();
            }
        }
        QString formula = part.toString();
        // The direction is already cut off, so "#2 d" arrives as "#2" and becomes the name of
        // columns[1].
        if (part.startsWith('#')) {
            bool number = false;
            const int column = part.mid(1).toString().toInt(&number);
            if (!number || column < 1 || column > static_cast<int>(definition.columns.size()))
                return std::nullopt;
            formula = definition.columns[column - 1].name;
        }
        std::optional<expression> parsed = expression::parse(formula, source);
        if (!parsed)
            return std::nullopt;
        criterion.formula = std::move(*parsed);
        order.keys_.push_back(std::move(criterion));
    }
    return order;
}

void sort_order::apply(row_list& rows, const expression_source& source) const
{
    const std::size_t count = rows.size();
    std::vector<std::vector<sort_value>> values(keys_.size(), std::vector<sort_value>(count));
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        std::vector<QString> texts;
        std::vector<std::size_t> text_rows;
        for (std::size_t row = 0; row < count; ++row) {
            values[k][row].held = keys_[k].formula.evaluate(source, {static_cast<int>(row) + 1});
            if (values[k][row].held.kind() == value_kind::text) {
                texts.push_back(values[k][row].held.text());
                text_rows.push_back(row);
            }
        }
        // Ranks are worked out once per key, so that the sort compares integers instead of texts.
        // ranks[t] belongs to the row in text_rows[t].
        const std::vector<int> ranks = dictionary_ranks(texts);
        for (std::size_t t = 0; t < text_rows.size(); ++t)
            values[k][text_rows[t]].rank = ranks[t];
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            const int difference = compare_values(values[k][left], values[k][right]);
            // Descending turns the sign around, which also puts nulls last; equal rows go on to
            // the next key.
            if (difference != 0)
                return keys_[k].descending ? difference > 0 : difference < 0;
        }
        return false;
    });
    row_list sorted;
    sorted.reserve(count);
    for (const std::size_t index : order)
        sorted.push_back(rows[index]);
    rows = std::move(sorted);
}

} // namespace vx
