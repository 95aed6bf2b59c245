#include "runtime/data/data_store.h"

#include "runtime/core/text.h"
#include "runtime/data/data_store_rows.h"
#include "runtime/data/sort_order.h"

namespace vx {

namespace {

// Handles of names: a column's index, then computed fields, then retrieval arguments.
constexpr int compute_base = 1 << 20;
constexpr int argument_base = 2 << 20;
constexpr int deepest_evaluation = 32;

} // namespace

std::optional<int> data_store::find_name(QStringView name) const
{
    const data_object& definition = rows_->definition;
    if (const int column = definition.column_number(name))
        return column - 1;
    for (std::size_t index = 0; index < definition.objects.size(); ++index) {
        const object_definition& object = definition.objects[index];
        if (object.kind == object_kind::compute && same_name(object.name, name))
            return compute_base + static_cast<int>(index);
    }
    // A column object under a name of its own, as when two objects show one column differently.
    if (const object_definition* object = definition.find_object(name);
        object && object->kind == object_kind::column) {
        if (const int column = definition.column_number(object->text))
            return column - 1;
    }
    for (std::size_t index = 0; index < definition.arguments.size(); ++index) {
        if (same_name(definition.arguments[index].name, name))
            return argument_base + static_cast<int>(index);
    }
    return std::nullopt;
}

value data_store::read(int handle, int row) const
{
    if (handle >= argument_base) {
        const auto index = static_cast<std::size_t>(handle - argument_base);
        return index < rows_->arguments.size() ? rows_->arguments[index] : value();
    }
    if (handle >= compute_base) {
        const auto index = static_cast<std::size_t>(handle - compute_base);
        if (index >= rows_->definition.objects.size() || rows_->evaluation_depth >= deepest_evaluation)
            return {};
        ++rows_->evaluation_depth;
        const value result = evaluate(rows_->definition.objects[index].text, row);
        --rows_->evaluation_depth;
        return result;
    }
    if (row < 1 || row > row_count())
        return {};
    const auto& values = rows_->primary[row - 1]->values;
    const auto index = static_cast<std::size_t>(handle);
    return index < values.size() ? values[index] : value();
}

std::optional<expression> data_store::parsed(QStringView text) const
{
    const QString key = text.toString();
    if (const auto found = rows_->parsed.constFind(key); found != rows_->parsed.constEnd())
        return found.value();
    std::optional<expression> formula = expression::parse(text, *this);
    rows_->parsed.insert(key, formula);
    return formula;
}

position data_store::position_of(int row) const
{
    position at = page_of ? page_of(row) : position{};
    at.row = row;
    return at;
}

value data_store::evaluate(QStringView text, int row) const
{
    const std::optional<expression> formula = parsed(text);
    return formula ? formula->evaluate(*this, position_of(row)) : value();
}

bool data_store::set_filter(QStringView text)
{
    if (!text.trimmed().isEmpty() && !parsed(text))
        return false;
    rows_->filter = text.trimmed().toString();
    return true;
}

QString data_store::filter_text() const
{
    return rows_->filter;
}

int data_store::filter()
{
    row_list& primary = rows_->primary;
    primary.insert(primary.end(), rows_->filtered.begin(), rows_->filtered.end());
    rows_->filtered.clear();
    if (!rows_->filter.isEmpty()) {
        if (const std::optional<expression> condition = parsed(rows_->filter)) {
            // The condition reads every row as a primary row while it is being decided.
            row_list shown;
            for (int row = 1; row <= row_count(); ++row) {
                auto& buffer = condition->holds(*this, position_of(row)) ? shown : rows_->filtered;
                buffer.push_back(primary[row - 1]);
            }
            primary = std::move(shown);
        }
    }
    if (!rows_->sort.isEmpty())
        sort_rows();
    rows_->current = std::min(rows_->current, row_count());
    if (rows_->current == 0 && row_count() > 0)
        rows_->current = 1;
    rows_->rows_changed();
    return row_count();
}

bool data_store::set_sort(QStringView columns)
{
    if (!columns.trimmed().isEmpty() && !sort_order::parse(columns, rows_->definition, *this))
        return false;
    rows_->sort = columns.trimmed().toString();
    return true;
}

QString data_store::sort_text() const
{
    return rows_->sort;
}

void data_store::sort()
{
    sort_rows();
    rows_->rows_changed();
}

void data_store::sort_rows()
{
    if (rows_->sort.isEmpty())
        return;
    if (const std::optional<sort_order> order = sort_order::parse(rows_->sort, rows_->definition, *this))
        order->apply(rows_->primary, *this);
}

int data_store::find(QStringView text, int start, int end) const
{
    const std::optional<expression> condition = parsed(text);
    if (!condition)
        return -1;
    const int count = row_count();
    if (count == 0)
        return 0;
    start = std::clamp(start, 1, count);
    end = std::clamp(end, 1, count);
    const int step = start <= end ? 1 : -1;
    for (int row = start;; row += step) {
        if (condition->holds(*this, position_of(row)))
            return row;
        if (row == end)
            return 0;
    }
}

} // namespace vx
