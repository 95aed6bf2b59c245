/*
 * Chooses the editor class by the column object's edit style and gives its widget the look of the
 * cell in one row. The editor is built first, because dressing works on the widget that it
 * creates. Colours are evaluated once for that row, so an editor does not follow later changes of
 * the expressions' results.
 */
#include "runtime/ui/data_window_editor.h"

#include "runtime/ui/data_window_choice_editor.h"
#include "runtime/ui/data_window_drop_down_editor.h"
#include "runtime/ui/data_window_text_editor.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/text_painting.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace vx {

void retire_editor_widget(QWidget* widget)
{
    // An editor passes null where its widget has already been deleted along with the parent.
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

namespace {

/// A colour code from an expression where one is given and yields a number, else the fixed code.
colour evaluated_colour(const data_store& store, const QString& formula, colour fixed, int row)
{
    if (formula.isEmpty())
        return fixed;
    // A formula whose result is no number falls back to the fixed colour, just as a missing
    // formula does.
    return static_cast<colour>(store.evaluate(formula, row).to_integer().value_or(fixed));
}

/// Gives an editor's widget the font of the column object and the colours that its cell shows in `row`,
/// the same whether the widget is enabled or not.
void dress_editor(QWidget& editor, const data_store& store, const object_definition& object, int row)
{
    const data_object& definition = store.definition();
    colour fill = evaluated_colour(store, object.background_expression, object.background, row);
    // A transparent cell shows what lies behind it, so the editor takes the detail band's colour,
    // or the definition's background where the band has no expression.
    if (fill == colours::transparent)
        fill = evaluated_colour(store, definition.detail_background_expression, definition.background, row);
    const colour ink = evaluated_colour(store, object.text_colour_expression, object.text_colour, row);
    const QColor back = to_qcolor(fill).value_or(QColor(Qt::white));
    const QColor text = to_qcolor(ink).value_or(QColor(Qt::black));
    QPalette palette = editor.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(group, role, back);
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    editor.setPalette(palette);
    editor.setAutoFillBackground(true);
    editor.setFont(desk_font(object.font, paint_target::screen));
    // Only a widget that is itself a line edit is aligned here. A drop-down's widget is the box
    // around its line edit, so the cast gives null for it.
    if (auto* line = qobject_cast<QLineEdit*>(&editor))
        line->setAlignment(horizontal_alignment(object.align) | Qt::AlignVCenter);
}

} // namespace

bool cell_editor::takes(vx::key /*pressed*/, unsigned /*flags*/) const
{
    return false;
}

std::unique_ptr<cell_editor> make_cell_editor(QWidget& parent, data_store& store,
                                              const object_definition& object, int row, edited_hook edited)
{
    std::unique_ptr<cell_editor> made;
    // There is no default case and `made` is dereferenced below, so a new edit style needs a case
    // of its own. `edited` is moved from in the one branch that runs.
    switch (object.edit) {
    case edit_style::code_table:
    case edit_style::child:
        made = std::make_unique<drop_down_editor>(parent, store, object, std::move(edited));
        break;
    case edit_style::radio_buttons:
    case edit_style::check_box:
        made = std::make_unique<choice_editor>(parent, store, object, std::move(edited));
        break;
    case edit_style::edit:
    case edit_style::mask:
        made = std::make_unique<text_editor>(parent, store, object, std::move(edited));
        break;
    }
    dress_editor(made->widget(), store, object, row);
    return made;
}

} // namespace vx
