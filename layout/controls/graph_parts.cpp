/*
 * Builds the graph's preset texts and axes from two helpers, preset_text and preset_axis, which
 * hold what the presets have in common. Each preset passes in its differences or changes them on
 * the finished object. The result is returned by value, so changing one graph's texts leaves the
 * presets as they are.
 */
#include "layout/controls/graph_parts.h"

namespace {

/// Every text of the graph: Arial, shown, on no background, in the general format.
graph_text preset_text(int weight, const QString& expression, int alignment = 0)
{
    return {.weight = weight,
            .face_name = "Arial",
            .font_family = 2,
            .font_pitch = 2,
            .alignment = alignment,
            .background = vx::colours::transparent,
            .format = "[General]",
            .expression = expression,
            .displayed = true};
}

graph_axis preset_axis(int minor_divisions, graph_text text, graph_text label_text)
{
    // All five lines start solid, yet minor ones appear only where minor_divisions is above 1.
    return {.label = "(None)",
            .auto_scale = true,
            .lines = {solid_line, solid_line, solid_line, solid_line, solid_line},
            .tick_side = 2,
            .minor_divisions = minor_divisions,
            .text = std::move(text),
            .label_text = std::move(label_text)};
}

} // namespace

graph_text graph_presets::title()
{
    return preset_text(700, "title", 1);
}

graph_text graph_presets::legend()
{
    return preset_text(400, "series");
}

graph_text graph_presets::pie_labels()
{
    return preset_text(400, R"(if(seriescount > 1, series,string(percentofseries,"0.00%")))");
}

graph_axis graph_presets::category()
{
    graph_axis axis =
        preset_axis(1, preset_text(400, "category", 1), preset_text(400, "categoryaxislabel", 1));
    // Category names are drawn even where they overlap; the other axes keep the default, which
    // leaves such texts out.
    axis.every_text = true;
    return axis;
}

graph_axis graph_presets::values()
{
    graph_text label = preset_text(400, "valuesaxislabel", 1);
    // Upright, the label costs the plot about one character of width instead of its whole length.
    label.angle = 900;
    graph_axis axis = preset_axis(2, preset_text(400, "value", 2), std::move(label));
    // Two divisions still give one minor grid line halfway between steps, but without a tick mark.
    axis.lines[static_cast<int>(axis_line::minor_ticks)] = 0;
    return axis;
}

graph_axis graph_presets::series()
{
    return preset_axis(1, preset_text(400, "series"), preset_text(400, "seriesaxislabel", 1));
}
