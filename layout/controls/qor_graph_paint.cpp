// How the graph draws itself: the title, the legend, the two axes with their texts and lines, and
// the columns, in pixels of the control.

#include "layout/controls/graph_scale.h"
#include "layout/controls/qor_graph.h"
#include "runtime/core/format.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int pad = 6;
constexpr int tick = 4;
constexpr int swatch = 10;
constexpr vx::colour grid_colour = vx::rgb(215, 215, 215);
constexpr vx::colour minor_grid_colour = vx::rgb(235, 235, 235);
const std::array<vx::colour, 8> series_colours = {
    vx::rgb(70, 110, 190), vx::rgb(220, 120, 50), vx::rgb(90, 160, 80),  vx::rgb(200, 60, 70),
    vx::rgb(130, 90, 170), vx::rgb(60, 170, 180), vx::rgb(190, 170, 60), vx::rgb(120, 120, 120)};

vx::font font_of(const graph_text& look)
{
    return {
        .points = 9, .bold = look.weight >= 700, .face = look.face_name.isEmpty() ? "宋体" : look.face_name};
}

vx::alignment align_of(const graph_text& look)
{
    switch (look.alignment) {
    case 1:
        return vx::alignment::centre;
    case 2:
        return vx::alignment::right;
    default:
        return vx::alignment::left;
    }
}

/// Upright text stands one character to a line.
QString laid(const graph_text& look, const QString& text)
{
    if (look.angle != 900)
        return text;
    QStringList characters;
    for (const QChar c : text)
        characters << QString(c);
    return characters.join('\n');
}

/// Draws what the text's expression names, from the words that the graph has for it.
class text_drawer {
public:
    text_drawer(vx::painter& on, const qor_graph& graph) : on_(on), graph_(graph) {}

    /// The words of `look` where it shows them, else nothing.
    QString words(const graph_text& look, const QString& category = {}, const QString& value = {},
                  const QString& series = {}) const
    {
        if (!look.displayed)
            return {};
        const QString& e = look.expression;
        if (e == u"title")
            return graph_.title;
        if (e == u"category")
            return category;
        if (e == u"value")
            return value;
        if (e == u"series")
            return series;
        if (e == u"categoryaxislabel")
            return graph_.category.label;
        if (e == u"valuesaxislabel")
            return graph_.values.label;
        if (e == u"seriesaxislabel")
            return graph_.series.label;
        return {};
    }
    vx::extent size(const graph_text& look, const QString& words) const
    {
        return words.isEmpty() ? vx::extent{} : on_.text_size(laid(look, words), font_of(look));
    }
    void draw(const graph_text& look, const QString& words, vx::rect room) const
    {
        if (words.isEmpty())
            return;
        if (look.background != vx::colours::transparent)
            on_.fill(room, look.background);
        on_.text(room, laid(look, words), font_of(look), graph_.text_colour(), align_of(look));
    }

private:
    vx::painter& on_;
    const qor_graph& graph_;
};

bool drawn(const graph_axis& axis, axis_line which)
{
    return axis.lines[static_cast<int>(which)] == solid_line;
}

} // namespace

void qor_graph::paint(vx::painter& on)
{
    const text_drawer texts(on, *this);
    const vx::extent whole = on.size();
    vx::rect room{pad, pad, whole.width - 2 * pad, whole.height - 2 * pad};

    const QString heading = texts.words(titledispattr);
    if (const vx::extent size = texts.size(titledispattr, heading); size.height > 0) {
        texts.draw(titledispattr, heading, {room.x, room.y, room.width, size.height});
        room.y += size.height + pad;
        room.height -= size.height + pad;
    }

    // The legend: a coloured square and the name of each series, on the side that `legend` names.
    std::vector<QString> names;
    for (const QString& name : series_)
        names.push_back(texts.words(legenddispattr, {}, {}, name));
    if (legend >= 1 && legend <= 4 && !series_.empty() && legenddispattr.displayed) {
        int line = 0;
        int widest = 0;
        for (const QString& name : names) {
            const vx::extent size = texts.size(legenddispattr, name);
            line = std::max({line, size.height, swatch});
            widest = std::max(widest, size.width);
        }
        const int entry = swatch + 4 + widest;
        const bool upright = legend >= 3;
        const int count = static_cast<int>(names.size());
        const int across = upright ? entry : count * (entry + pad) - pad;
        const int down = upright ? count * (line + 2) - 2 : line;
        vx::rect box{room.x + (room.width - across) / 2, room.y + (room.height - down) / 2, across, down};
        switch (legend) {
        case 1:
            box.y = room.y;
            room.y += down + pad;
            room.height -= down + pad;
            break;
        case 2:
            box.y = room.y + room.height - down;
            room.height -= down + pad;
            break;
        case 3:
            box.x = room.x;
            room.x += across + pad;
            room.width -= across + pad;
            break;
        default:
            box.x = room.x + room.width - across;
            room.width -= across + pad;
            break;
        }
        for (int i = 0; i < count; ++i) {
            const int x = upright ? box.x : box.x + i * (entry + pad);
            const int y = upright ? box.y + i * (line + 2) : box.y;
            on.fill({x, y + (line - swatch) / 2, swatch, swatch}, series_colours[i % series_colours.size()]);
            texts.draw(legenddispattr, names[i], {x + swatch + 4, y, widest, line});
        }
    }

    // The values on their scale.
    vx::decimal smallest = 0;
    vx::decimal largest = 0;
    bool any = false;
    for (const auto& row : data_)
        for (const std::optional<vx::decimal>& v : row)
            if (v) {
                smallest = any ? std::min(smallest, *v) : *v;
                largest = any ? std::max(largest, *v) : *v;
                any = true;
            }
    const graph_scale scale = scale_for(smallest, largest, values.auto_scale);
    const std::vector<vx::decimal> marks = scale.marks();
    std::vector<QString> mark_words;
    int mark_width = 0;
    int line_height = 0;
    for (const vx::decimal mark : marks) {
        mark_words.push_back(texts.words(values.text, {}, vx::format(vx::value(mark), values.text.format)));
        const vx::extent size = texts.size(values.text, mark_words.back());
        mark_width = std::max(mark_width, size.width);
        line_height = std::max(line_height, size.height);
    }

    // The axis labels: the values label on the left, the category label below.
    const QString values_label = texts.words(values.label_text);
    const vx::extent values_label_size = texts.size(values.label_text, values_label);
    const QString category_label = texts.words(category.label_text);
    const vx::extent category_label_size = texts.size(category.label_text, category_label);
    int category_line = 0;
    for (const QString& name : categories_)
        category_line =
            std::max(category_line, texts.size(category.text, texts.words(category.text, name)).height);

    const int left = values_label_size.width + (values_label_size.width ? pad : 0) + mark_width + tick + 2;
    const int below =
        category_line + tick + 2 + category_label_size.height + (category_label_size.height ? pad : 0);
    const vx::rect plot{room.x + left, room.y + line_height / 2, room.width - left,
                        room.height - below - line_height / 2};
    texts.draw(values.label_text, values_label, {room.x, plot.y, values_label_size.width, plot.height});
    texts.draw(
        category.label_text, category_label,
        {plot.x, room.y + room.height - category_label_size.height, plot.width, category_label_size.height});
    if (plot.width <= 0 || plot.height <= 0)
        return;

    const auto y_of = [&](vx::decimal v) {
        return plot.y + plot.height - static_cast<int>(scale.fraction(v) * plot.height + 0.5);
    };
    const int out = values.tick_side == 2 ? -tick : tick;

    // Values axis: grid lines across the plot, tick marks and the values at each step.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int y = y_of(marks[i]);
        if (drawn(values, axis_line::major_grid))
            on.line(plot.x, y, plot.x + plot.width, y, grid_colour);
        if (drawn(values, axis_line::major_ticks))
            on.line(plot.x, y, plot.x + out, y, text_colour());
        if (i + 1 < marks.size() && values.minor_divisions > 1) {
            for (int part = 1; part < values.minor_divisions; ++part) {
                const int minor = y + (y_of(marks[i + 1]) - y) * part / values.minor_divisions;
                if (drawn(values, axis_line::minor_grid))
                    on.line(plot.x, minor, plot.x + plot.width, minor, minor_grid_colour);
                if (drawn(values, axis_line::minor_ticks))
                    on.line(plot.x, minor, plot.x + out / 2, minor, text_colour());
            }
        }
        const vx::rect words_room{room.x + values_label_size.width + (values_label_size.width ? pad : 0),
                                  y - line_height / 2, mark_width, line_height};
        const bool crowded = i > 0 && !values.every_text && y_of(marks[i - 1]) - y < line_height;
        if (!crowded)
            texts.draw(values.text, mark_words[i], words_room);
    }

    // Category axis: a slot for each category, its columns side by side with a gap of `spacing`.
    const int count = static_cast<int>(categories_.size());
    const int series_count = std::max(1, static_cast<int>(series_.size()));
    int last_text_end = plot.x - 1;
    for (int c = 0; c < count; ++c) {
        const int slot_left = plot.x + plot.width * c / count;
        const int slot_right = plot.x + plot.width * (c + 1) / count;
        const double column = (slot_right - slot_left) / (series_count + spacing / 100.0);
        const int first = slot_left + static_cast<int>(column * spacing / 200.0);
        const int base = y_of(std::clamp(vx::decimal(0), scale.low, scale.high));
        for (int s = 0; s < static_cast<int>(data_.size()); ++s) {
            if (!data_[s][c])
                continue;
            const int x = first + static_cast<int>(column * s);
            const int top = y_of(*data_[s][c]);
            on.fill({x, std::min(top, base), std::max(1, static_cast<int>(column)), std::abs(base - top)},
                    series_colours[s % series_colours.size()]);
        }
        if (c > 0 && drawn(category, axis_line::major_grid))
            on.line(slot_left, plot.y, slot_left, plot.y + plot.height, grid_colour);
        if (drawn(category, axis_line::major_ticks))
            on.line(slot_right, plot.y + plot.height, slot_right, plot.y + plot.height - out, text_colour());
        const QString name = texts.words(category.text, categories_[c]);
        const int name_width = texts.size(category.text, name).width;
        const vx::rect words_room{slot_left, plot.y + plot.height + tick + 2, slot_right - slot_left,
                                  category_line};
        const int start = slot_left + (slot_right - slot_left - name_width) / 2;
        if (category.every_text || start > last_text_end) {
            texts.draw(category.text, name, words_room);
            last_text_end = start + name_width;
        }
    }

    if (drawn(values, axis_line::axis))
        on.line(plot.x, plot.y, plot.x, plot.y + plot.height, text_colour());
    if (drawn(category, axis_line::axis))
        on.line(plot.x, plot.y + plot.height, plot.x + plot.width, plot.y + plot.height, text_colour());
}
