/*
 * Keeps the graph's names and values in step and redraws after each change. `data_` is a full
 * grid, with a row for each series and a cell in it for each category, whichever is added first.
 * An empty cell is a value not set.
 */
#include "layout/controls/qor_graph.h"

qor_graph::qor_graph(vx::control_host& host, QString name) : qor_control(host, std::move(name)) {}

int qor_graph::add_series(const QString& name)
{
    series_.push_back(name);
    // The new row starts with an empty cell for each category already there.
    data_.emplace_back(categories_.size());
    redraw();
    return static_cast<int>(series_.size());
}

int qor_graph::add_category(const QString& name)
{
    categories_.push_back(name);
    for (auto& row : data_)
        row.emplace_back();
    redraw();
    return static_cast<int>(categories_.size());
}

bool qor_graph::set_data(int series_number, int category_number, vx::decimal value)
{
    // The grid matches the name lists, so checking against their sizes keeps both indexes below in
    // range.
    if (series_number < 1 || series_number > static_cast<int>(series_.size()) || category_number < 1 ||
        category_number > static_cast<int>(categories_.size()))
        return false;
    data_[series_number - 1][category_number - 1] = value;
    redraw();
    return true;
}

std::optional<vx::decimal> qor_graph::value_at(int series_number, int category_number) const
{
    if (series_number < 1 || series_number > static_cast<int>(series_.size()) || category_number < 1 ||
        category_number > static_cast<int>(categories_.size()))
        return std::nullopt;
    return data_[series_number - 1][category_number - 1];
}

void qor_graph::reset()
{
    series_.clear();
    categories_.clear();
    data_.clear();
    redraw();
}
