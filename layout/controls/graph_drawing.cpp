/*
 * Turns a graph_text and its words into painter calls, and supplies the colours for series and
 * slices. Measuring and drawing both pass through laid and font_of, so the room that text_size
 * reports is the room that draw_text fills; a change to one path must reach the other.
 */
#include "layout/controls/graph_drawing.h"

#include "layout/controls/qor_graph.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace graph_drawing {

namespace {

const std::array<vx::colour, 8> palette = {
    vx::rgb(70, 110, 190), vx::rgb(220, 120, 50), vx::rgb(90, 160, 80),  vx::rgb(200, 60, 70),
    vx::rgb(130, 90, 170), vx::rgb(60, 170, 180), vx::rgb(190, 170, 60), vx::rgb(120, 120, 120)};

vx::font font_of(const graph_text& look)
{
    return {
        .points = 9, .bold = look.weight >= 700, .face = look.face_name.isEmpty() ? "宋体" : look.face_name};
}

// Codes other than 1 and 2 fall back to the left.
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
    // Only exactly 900 counts; any other angle leaves the text in one line.
    if (look.angle != 900)
        return text;
    QStringList characters;
    for (const QChar c : text)
        characters << QString(c);
    // "AB" becomes "A", a line break and "B", so the painter measures it narrow and tall.
    return characters.join('\n');
}

} // namespace

vx::colour colour_of(int index)
{
    // The ninth series, index 8, takes the first colour again.
    return palette[static_cast<std::size_t>(index) % palette.size()];
}

vx::colour shaded(vx::colour colour, int percent)
{
    // Red lies in the lowest byte. At 120 percent a part of 220 would be 264 and is held at 255;
    // at 60 percent it is 132.
    const auto part = [&](int shift) { return std::min(255, (colour >> shift & 0xff) * percent / 100); };
    return vx::rgb(part(0), part(8), part(16));
}

vx::extent text_size(const vx::painter& on, const graph_text& look, const QString& words)
{
    // Empty words have no size at all, not even a line's height; paint_plot relies on this to
    // leave out their padding.
    return words.isEmpty() ? vx::extent{} : on.text_size(laid(look, words), font_of(look));
}

void draw_text(vx::painter& on, const qor_graph& graph, const graph_text& look, const QString& words,
               vx::rect room)
{
    if (words.isEmpty())
        return;
    if (look.background != vx::colours::transparent)
        on.fill(room, look.background);
    on.text(room, laid(look, words), font_of(look), graph.text_colour(), align_of(look));
}

} // namespace graph_drawing
