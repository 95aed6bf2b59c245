// The graph starts from the framework's presets and draws its title, axes and legend from them.

#include "layout/controls/graph_scale.h"
#include "layout/controls/qor_graph.h"

#include "../panel/host_window.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

/// Notes the texts that are drawn, and counts the rest.
class noting_painter : public vx::painter {
public:
    vx::extent size() const override { return {460, 300}; }
    void fill(vx::rect, vx::colour) override { ++fills; }
    void frame(vx::rect, vx::colour, int) override {}
    void line(int, int, int, int, vx::colour, int) override { ++lines; }
    void ellipse(vx::rect, vx::colour, vx::colour) override {}
    void pie(vx::rect, double, double, vx::colour, vx::colour) override {}
    void text(vx::rect, const QString& shown, const vx::font& face, vx::colour, vx::alignment) override
    {
        texts << shown;
        faces << face.face + (face.bold ? " bold" : "");
    }
    vx::extent text_size(const QString& shown, const vx::font&) const override
    {
        return {static_cast<int>(shown.section('\n', 0, 0).size()) * 7,
                static_cast<int>(shown.count('\n') + 1) * 14};
    }
    void picture(vx::rect, const QString&) override {}
    vx::extent picture_size(const QString&) const override { return {}; }

    QStringList texts;
    QStringList faces;
    int fills = 0;
    int lines = 0;
};

graph_text preset(int weight, int alignment, const QString& expression)
{
    return {.weight = weight,
            .face_name = "Arial",
            .font_family = 2,
            .font_pitch = 2,
            .alignment = alignment,
            .background = 536870912,
            .format = "[General]",
            .expression = expression,
            .displayed = true};
}

} // namespace

TEST(graph, starts_from_the_presets)
{
    host_window& window = open_host();
    const qor_graph graph(window, "gr_1");
    EXPECT_EQ(graph.graphtype, 6);
    EXPECT_EQ(graph.title, "(None)");
    EXPECT_EQ((std::vector{graph.spacing, graph.depth, graph.legend, graph.seriessort, graph.categorysort}),
              (std::vector{100, 100, 4, 1, 1}));

    EXPECT_EQ(graph.titledispattr, preset(700, 1, "title"));
    EXPECT_EQ(graph.legenddispattr, preset(400, 0, "series"));
    EXPECT_EQ(graph.piedispattr,
              preset(400, 0, R"(if(seriescount > 1, series,string(percentofseries,"0.00%")))"));

    graph_text values_label = preset(400, 1, "valuesaxislabel");
    values_label.angle = 900;
    const std::array<int, 5> all{5, 5, 5, 5, 5};
    EXPECT_EQ(graph.category, (graph_axis{"(None)", true, true, all, 2, 1, preset(400, 1, "category"),
                                          preset(400, 1, "categoryaxislabel")}));
    EXPECT_EQ(
        graph.values,
        (graph_axis{"(None)", true, false, {5, 5, 5, 5, 0}, 2, 2, preset(400, 2, "value"), values_label}));
    EXPECT_EQ(graph.series, (graph_axis{"(None)", true, false, all, 2, 1, preset(400, 0, "series"),
                                        preset(400, 1, "seriesaxislabel")}));
}

TEST(graph, draws_title_axes_and_legend)
{
    host_window& window = open_host();
    qor_graph graph(window, "gr_1");
    graph.title = "收费统计";
    graph.category.label = "月份";
    graph.values.label = "金额";
    const int cash = graph.add_series("现金");
    const int cheque = graph.add_series("支票");
    const int january = graph.add_category("一月");
    const int february = graph.add_category("二月");
    ASSERT_TRUE(graph.set_data(cash, january, vx::decimal(120)));
    ASSERT_TRUE(graph.set_data(cash, february, vx::decimal::from_units(8550, 2)));
    ASSERT_TRUE(graph.set_data(cheque, january, vx::decimal(40)));
    EXPECT_FALSE(graph.set_data(3, january, vx::decimal(1)));

    noting_painter on;
    graph.paint(on);
    // Values from 0 to 150 in steps of 50; the label upright, a character to a line.
    EXPECT_EQ(on.texts, (QStringList{"收费统计", "现金", "支票", "金\n额", "月份", "0", "50", "100", "150",
                                     "一月", "二月"}))
        << on.texts.join('|').toStdString();
    EXPECT_EQ(on.faces.front(), "Arial bold");
    EXPECT_EQ(on.fills, 2 + 3) << "two legend squares, three columns";
    EXPECT_GT(on.lines, 2);

    graph.titledispattr.displayed = false;
    graph.legend = 0;
    noting_painter plain;
    graph.paint(plain);
    EXPECT_FALSE(plain.texts.contains("收费统计"));
    EXPECT_FALSE(plain.texts.contains("现金"));
}

TEST(graph, scales_to_round_steps_or_to_the_values)
{
    EXPECT_EQ(scale_for(0, 120, true), (graph_scale{0, 150, 50}));
    EXPECT_EQ(scale_for(-30, 70, true), (graph_scale{-40, 80, 20}));
    EXPECT_EQ(scale_for(vx::decimal::from_units(2, 2), vx::decimal::from_units(9, 2), true),
              (graph_scale{0, vx::decimal::from_units(10, 2), vx::decimal::from_units(2, 2)}));
    EXPECT_EQ(scale_for(0, 0, true), (graph_scale{0, 1, 1}));
    EXPECT_EQ(scale_for(10, 60, false), (graph_scale{10, 60, 10}));
}
