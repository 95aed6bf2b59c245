#pragma once

#include "layout/controls/graph_parts.h"
#include "layout/controls/qor_control.h"
#include "runtime/core/decimal.h"
#include "runtime/ui/canvas.h"

#include <optional>
#include <vector>

/// The framework's graph: values by category and series, drawn as the `graphtype` says (areas,
/// columns side by side or stacked, flat or standing out by `depth`, lines or pies: graph_kind.h),
/// with its title above, the category axis below, the values axis on the left and the legend on the
/// side that `legend` names. Every text and axis starts from the framework's presets (graph_parts.h):
/// texts in Arial, every axis labelled "(None)" until its holder names it, the values axis label
/// upright, pie slices labelled by their share of the series. Change a setting, then redraw().
class qor_graph : public qor_control<vx::canvas, graph_defaults> {
public:
    qor_graph(vx::control_host& host, QString name);

    // Settings.
    int graphtype = 6; ///< see graph_kind.h
    int spacing = 100; ///< the gap between two categories, in percent of a column's width
    QString title = "(None)";
    int depth = 100;      ///< how far a solid column stands out, in percent of half its width
    int legend = 4;       ///< where the legend stands: 0 nowhere, 1 above, 2 below, 3 left, 4 right
    int seriessort = 1;   ///< the order of the series: 1 as added, 2 ascending, 3 descending by name
    int categorysort = 1; ///< likewise for the categories along the category axis

    graph_text titledispattr = graph_presets::title();
    graph_text legenddispattr = graph_presets::legend();
    graph_text piedispattr = graph_presets::pie_labels();
    graph_axis category = graph_presets::category();
    graph_axis values = graph_presets::values();
    graph_axis series = graph_presets::series();

    // Data. Series and categories are counted from 1 in the order they were added.
    int add_series(const QString& name);
    int add_category(const QString& name);
    /// The value of a series in a category. False where there is no such series or category.
    bool set_data(int series_number, int category_number, vx::decimal value);
    /// The value of a series in a category; none where it was not set or there is no such point.
    std::optional<vx::decimal> value_at(int series_number, int category_number) const;
    void reset();
    const std::vector<QString>& series_names() const { return series_; }
    const std::vector<QString>& category_names() const { return categories_; }

    void paint(vx::painter& on) override;

private:
    std::vector<QString> series_;
    std::vector<QString> categories_;
    std::vector<std::vector<std::optional<vx::decimal>>> data_; ///< by series, then category
};
