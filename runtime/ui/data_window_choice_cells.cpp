/*
 * Paints the radio-button and check-box cells of one detail row through the widget style, so that
 * no real button is needed per cell. Both entry points pick columns with is_choice(), so
 * has_choice_cells() is true exactly when there are columns to paint. Nothing is kept between
 * calls: codes and value are read from the store each time.
 */
#include "runtime/ui/data_window_choice_cells.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/paint_target.h"
#include "runtime/ui/data_window_column.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace vx {

namespace {

bool is_choice(const object_definition& object)
{
    return object.kind == object_kind::column && object.band == band::detail && object.visible &&
           (object.edit == edit_style::radio_buttons || object.edit == edit_style::check_box);
}

void paint_button(QPainter& painter, const QWidget& look, const QRectF& box, const QString& label, bool on,
                  bool radio)
{
    QStyleOptionButton option;
    option.initFrom(&look);
    option.rect = box.toAlignedRect();
    option.text = label;
    // Replaces the state that initFrom() took from `look`, so that its focus or hover does not
    // show on every button.
    option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    look.style()->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &option, &painter, &look);
}

} // namespace

bool has_choice_cells(const data_object& definition)
{
    return std::any_of(definition.objects.begin(), definition.objects.end(), is_choice);
}

void paint_choice_cells(QPainter& painter, const data_store& store, int row, QPointF origin,
                        const QWidget& look)
{
    const data_object& definition = store.definition();
    for (const object_definition& object : definition.objects) {
        if (!is_choice(object))
            continue;
        const QRectF box(origin.x() + dots_x(definition.measure, object.x),
                         origin.y() + dots_y(definition.measure, object.y),
                         dots_x(definition.measure, object.width), dots_y(definition.measure, object.height));
        const std::vector<code> codes = codes_of(store, object);
        const value held = store.item(row, object.text);
        // A transparent column takes the definition's background, since the fill has to cover what
        // was painted there before.
        const colour fill =
            object.background == colours::transparent ? definition.background : object.background;
        painter.fillRect(box, to_qcolor(fill).value_or(QColor(Qt::white)));
        painter.setFont(desk_font(object.font, paint_target::screen));
        if (object.edit == edit_style::check_box) {
            // On only when the value equals the first code; with no codes the box is drawn off.
            paint_button(painter, look, box, {}, !codes.empty() && codes.front().data == held, false);
            continue;
        }
        const int columns = std::max(object.radio_columns, 1);
        // Rounds up: 5 codes in 2 columns need (5 + 2 - 1) / 2 = 3 lines.
        const int lines = (static_cast<int>(codes.size()) + columns - 1) / columns;
        const double width = box.width() / columns;
        const double height = box.height() / std::max(lines, 1);
        for (std::size_t index = 0; index < codes.size(); ++index) {
            const int at = static_cast<int>(index);
            const QRectF cell(box.left() + at % columns * width, box.top() + at / columns * height, width,
                              height);
            paint_button(painter, look, cell, codes[index].display, codes[index].data == held, true);
        }
    }
}

} // namespace vx
