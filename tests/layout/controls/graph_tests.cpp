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
    // Nothing reaches a screen: the graph lays itself out in this fixed area, so counts and
    // positions come out the same on each run.
    vx::extent size() const override { return {460, 300}; }
    void fill(vx::rect area, vx::colour) override
    {
        ++fills;
        // The order of drawing is kept, because the tests pick columns out by index once the
        // legend's squares are past.
        filled.push_back(area);
    }
    void frame(vx::rect, vx::colour, int) override {}
    void line(int, int, int, int, vx::colour, int thickness) override
    {
        ++lines;
        // The comparison adds 0 or 1, so a line of thickness 1 counts in lines alone and a thicker
        // one in both.
        thick_lines += thickness > 1;
    }
    void ellipse(vx::rect, vx::colour, vx::colour) override {}
    // The span keeps its sign, which tells the direction in which the slice is drawn.
    void pie(vx::rect, double, double span, vx::colour, vx::colour) override { spans.push_back(span); }
    void polygon(const std::vector<std::pair<int, int>>&, vx::colour, vx::colour) override { ++polygons; }
    void text(vx::rect, const QString& shown, const vx::font& face, vx::colour, vx::alignment) override
    {
        texts << shown;
        // One face goes in for each text, so faces[i] is the face of texts[i].
        faces << face.face + (face.bold ? " bold" : "");
    }
    vx::extent text_size(const QString& shown, const vx::font&) const override
    {
        // A made-up measure: 7 for each character of the first line and 14 for each line. "金\n额"
        // measures 7 by 28. Later lines do not widen the result.
        return {static_cast<int>(shown.section('\n', 0, 0).size()) * 7,
                static_cast<int>(shown.count('\n') + 1) * 14};
    }
    void picture(vx::rect, const QString&) override {}
    vx::extent picture_size(const QString&) const override { return {}; }

    QStringList texts;
    QStringList faces;
    int fills = 0;
    int lines = 0;
    int thick_lines = 0;
    int polygons = 0;
    std::vector<vx::rect> filled;
    std::vector<double> spans;
};

/// Cash in January and February, cheques in January alone.
void fill_months(qor_graph& graph)
{
    // The numbers that add_series and add_category return are what set_data takes, so series and
    // categories have to be added before their values. A failed ASSERT ends this helper only, not
    // the test that called it.
    const int cash = graph.add_series("现金");
    const int cheque = graph.add_series("支票");
    const int january = graph.add_category("一月");
    const int february = graph.add_category("二月");
    ASSERT_TRUE(graph.set_data(cash, january, vx::decimal(120)));
    // 8550 with two decimals is 85.50.
    ASSERT_TRUE(graph.set_data(cash, february, vx::decimal::from_units(8550, 2)));
    // February has no cheque value, so the tests expect three columns, not four.
    ASSERT_TRUE(graph.set_data(cheque, january, vx::decimal(40)));
}

// The style that the graph's texts share; the callers vary only weight, alignment and expression.
// The designated initialisers have to follow the order in which graph_text declares its fields.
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
    // Type 6 is the one the table of types below calls solid columns.
    EXPECT_EQ(graph.graphtype, 6);
    EXPECT_EQ(graph.title, "(None)");
    // Compared as one vector, so that a failure prints the five settings together.
    EXPECT_EQ((std::vector{graph.spacing, graph.depth, graph.legend, graph.seriessort, graph.categorysort}),
              (std::vector{100, 100, 4, 1, 1}));

    EXPECT_EQ(graph.titledispattr, preset(700, 1, "title"));
    EXPECT_EQ(graph.legenddispattr, preset(400, 0, "series"));
    // The expression shows the series name when there are several series and the slice's share
    // when there is one; labels_pie_slices_by_share_or_by_series draws both cases.
    EXPECT_EQ(graph.piedispattr,
              preset(400, 0, R"(if(seriescount > 1, series,string(percentofseries,"0.00%")))"));

    graph_text values_label = preset(400, 1, "valuesaxislabel");
    // The values axis runs upwards, and its label differs from the shared style by this angle as
    // well as by its expression.
    values_label.angle = 900;
    const std::array<int, 5> all{5, 5, 5, 5, 5};
    EXPECT_EQ(graph.category, (graph_axis{"(None)", true, true, all, 2, 1, preset(400, 1, "category"),
                                          preset(400, 1, "categoryaxislabel")}));
    // The values axis departs from the other two in the last of its five numbers, 0 in place of 5,
    // and in the number after them, 2 in place of 1.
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
    fill_months(graph);
    // A series number that was never added is refused with false, and the three columns counted
    // below show that nothing was stored.
    EXPECT_FALSE(graph.set_data(3, 1, vx::decimal(1))) << "there are two series";

    noting_painter on;
    // The expected texts are in the order drawn: title, legend, the two axis labels, the scale
    // from the bottom up, then the categories. The highest value, 120, is what takes the scale to
    // 150.
    graph.paint(on);
    // Values from 0 to 150 in steps of 50; the label upright, a character to a line.
    EXPECT_EQ(on.texts, (QStringList{"收费统计", "现金", "支票", "金\n额", "月份", "0", "50", "100", "150",
                                     "一月", "二月"}))
        << on.texts.join('|').toStdString();
    // The title is drawn first, and its weight of 700 shows as bold.
    EXPECT_EQ(on.faces.front(), "Arial bold");
    // Type 6 draws its depth as polygons, so those faces are not among the fills.
    EXPECT_EQ(on.fills, 2 + 3) << "two legend squares, three columns";
    EXPECT_GT(on.lines, 2);

    // The title is hidden through its text style and the legend through its own code. A second
    // painter is needed because the first one still holds its texts and counts.
    graph.titledispattr.displayed = false;
    graph.legend = 0;
    noting_painter plain;
    graph.paint(plain);
    EXPECT_FALSE(plain.texts.contains("收费统计"));
    EXPECT_FALSE(plain.texts.contains("现金"));
}

TEST(graph, scales_to_round_steps_or_to_the_values)
{
    // 120 does not fall on a step of 50, so the top moves up to 150.
    EXPECT_EQ(scale_for(0, 120, true), (graph_scale{0, 150, 50}));
    // Both ends move outwards to a multiple of the step: with steps of 20, -30 becomes -40 and 70
    // becomes 80.
    EXPECT_EQ(scale_for(-30, 70, true), (graph_scale{-40, 80, 20}));
    // Steps below one work the same way: 0.02 to 0.09 gives 0 to 0.10 in steps of 0.02, and the
    // scale starts from zero although no value does.
    EXPECT_EQ(scale_for(vx::decimal::from_units(2, 2), vx::decimal::from_units(9, 2), true),
              (graph_scale{0, vx::decimal::from_units(10, 2), vx::decimal::from_units(2, 2)}));
    // Values that are all zero still get a scale of some height, 0 to 1.
    EXPECT_EQ(scale_for(0, 0, true), (graph_scale{0, 1, 1}));
    // With false the ends stay at the lowest and highest values, 10 and 60, and zero is not drawn
    // in.
    EXPECT_EQ(scale_for(10, 60, false), (graph_scale{10, 60, 10}));
}

TEST(graph, draws_each_type_of_graph)
{
    struct type_case {
        int graphtype;
        const char* what;
        int marks;    ///< filled squares and columns beyond the legend's two
        // Six for the solid types is two faces for each of the three columns; two for areas is one
        // for each series.
        int polygons; ///< areas and the faces that give columns depth
        int slices;
        // Cash has two values and so one line between them; cheques have a single value and
        // nothing to join.
        int thick_lines; ///< lines through values
        bool piled;      ///< the two columns of January stand one above the other
    };
    const type_case cases[] = {
        {1, "areas", 0, 2, 0, 0, false},
        {2, "columns", 3, 0, 0, 0, false},
        {3, "stacked columns", 3, 0, 0, 0, true},
        {4, "lines", 3, 0, 0, 1, false},
        {5, "pies", 0, 0, 3, 0, false},
        {6, "solid columns", 3, 6, 0, 0, false},
        {7, "solid stacked columns", 3, 6, 0, 0, true},
        {0, "no type", 0, 0, 0, 0, false},
    };
    host_window& window = open_host();
    qor_graph graph(window, "gr_1");
    // One graph serves all the cases: the type takes effect at the next paint, and the data stay.
    fill_months(graph);
    for (const type_case& given : cases) {
        SCOPED_TRACE(given.what);
        graph.graphtype = given.graphtype;
        noting_painter on;
        graph.paint(on);
        // The legend's two squares are expected for every type, even for 0, which draws no data.
        EXPECT_EQ(on.fills, 2 + given.marks);
        EXPECT_EQ(on.polygons, given.polygons);
        EXPECT_EQ(on.spans.size(), static_cast<std::size_t>(given.slices));
        EXPECT_EQ(on.thick_lines, given.thick_lines);
        // This leaves the four column types. Lines also fill three marks, but those stand at
        // points and have no sides to compare.
        if (given.marks == 3 && given.thick_lines == 0) {
            // Columns in the order drawn: January's cash and cheque, then February's cash.
            const vx::rect cash = on.filled[2];
            const vx::rect cheque = on.filled[3];
            EXPECT_EQ(cash.x == cheque.x, given.piled);
            if (given.piled) {
                // y grows downwards, so the lower edge of the cheque column has to meet the upper
                // edge of the cash column below it.
                EXPECT_EQ(cheque.y + cheque.height, cash.y);
            }
        }
    }
}

TEST(graph, labels_pie_slices_by_share_or_by_series)
{
    host_window& window = open_host();
    qor_graph graph(window, "gr_1");
    graph.graphtype = 5;
    const int cash = graph.add_series("现金");
    ASSERT_TRUE(graph.set_data(cash, graph.add_category("一月"), vx::decimal(120)));
    ASSERT_TRUE(graph.set_data(cash, graph.add_category("二月"), vx::decimal::from_units(8550, 2)));
    // A value of zero gets no slice, which is why two spans are expected below and not three.
    ASSERT_TRUE(graph.set_data(cash, graph.add_category("三月"), vx::decimal(0)));

    noting_painter one;
    graph.paint(one);
    // The legend names the slices' categories; each slice is labelled with its share, clockwise.
    EXPECT_TRUE(one.texts.contains("一月") && one.texts.contains("二月"));
    // 120 of 205.50 is 58.39%, and 85.50 of 205.50 is 41.61%.
    EXPECT_TRUE(one.texts.contains("58.39%")) << one.texts.join('|').toStdString();
    EXPECT_TRUE(one.texts.contains("41.61%"));
    // The next line reads both elements, so a wrong count has to end the test here.
    ASSERT_EQ(one.spans.size(), 2U);
    // Clockwise spans are negative, and together they close the circle. The tolerance allows for
    // rounding in the doubles.
    EXPECT_NEAR(one.spans[0] + one.spans[1], -360, 1e-9);

    // A second series, with a value in the first category only, turns the slice labels from shares
    // to series names.
    ASSERT_TRUE(graph.set_data(graph.add_series("支票"), 1, vx::decimal(40)));
    noting_painter two;
    graph.paint(two);
    // Cash has two slices and cheques one, so the counts come from the slice labels alone; a
    // legend naming the series would raise both.
    EXPECT_EQ(two.texts.count("现金"), 2);
    EXPECT_EQ(two.texts.count("支票"), 1);
}

TEST(graph, sorts_series_and_categories_by_their_codes)
{
    // Code 1 keeps the order of adding, 2 sorts upwards and 3 downwards. For the series 1 and 2
    // give the same order, and for the categories 1 and 3 do, so it takes both columns to tell the
    // three codes apart.
    struct sort_case {
        int seriessort;
        int categorysort;
        QStringList legend;
        QStringList categories;
    };
    // By pinyin: 二月 (er) before 一月 (yi), 现金 (xian) before 支票 (zhi).
    const sort_case cases[] = {
        {1, 1, {"现金", "支票"}, {"一月", "二月"}},
        {3, 2, {"支票", "现金"}, {"二月", "一月"}},
        {2, 3, {"现金", "支票"}, {"一月", "二月"}},
    };
    host_window& window = open_host();
    qor_graph graph(window, "gr_1");
    fill_months(graph);
    for (const sort_case& given : cases) {
        graph.seriessort = given.seriessort;
        graph.categorysort = given.categorysort;
        noting_painter on;
        graph.paint(on);
        const qsizetype cash = on.texts.indexOf("现金");
        const qsizetype cheque = on.texts.indexOf("支票");
        EXPECT_EQ(cash < cheque, given.legend.front() == "现金");
        // The category labels are the last texts drawn, so the last two entries are the categories
        // in their order.
        EXPECT_EQ(on.texts.mid(on.texts.size() - 2), given.categories);
    }
}
