/*
 * Takes a payment from the amount due to an answer. Opening copies the message text into em_3; a
 * change to em_1 recomputes em_2 from em_1 and em_3; a button then closes the window with its own
 * string. Amounts live only as the fields' text and are parsed afresh for each calculation.
 */
#include "app/charging/win_shoufei.h"

#include "runtime/core/decimal.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const font label_font{.points = 28, .bold = true};
const font amount_font{.points = 36, .bold = true};
const font button_font{.points = 12, .bold = true};

const bool registered = register_window<win_shoufei>("win_shoufei");

} // namespace

QString change_for(const QString& received, const QString& due)
{
    // Too little received gives a negative change: "20" against "35.3" is -15.3. Unreadable
    // received text counts as 0 and gives -35.3.
    const decimal owed = decimal::parse(due).value_or(0);
    const decimal taken = decimal::parse(received).value_or(0);
    const decimal change = taken - owed;
    // A figure received so long that its change would lose places to fit is taken for nothing received,
    // as one too long to be a figure is: the change the cashier counts out must be exact.
    return (change + owed == taken ? change : -owed).text();
}

template <class Control>
long win_shoufei::escapable<Control>::keydown(key pressed, unsigned flags)
{
    // The base sees the key first, and Esc closes the dialog only if the base left it unhandled
    // and `flags` is 0.
    if (Control::keydown(pressed, flags) != 0)
        return 1;
    if (pressed != key::escape || flags != 0)
        return 0;
    // `this->` is required: the base depends on the template parameter, so a bare parent_window()
    // would not be looked up there.
    close_window(this->parent_window());
    return 1;
}

void win_shoufei::received_edit::modified()
{
    escapable::modified();
    // The cast is unchecked, so this control may only be placed on a win_shoufei.
    auto& dialog = static_cast<win_shoufei&>(parent_window());
    dialog.em_2.set_text(change_for(text(), dialog.em_3.text()));
    dialog.cb_1.set_focus();
}

win_shoufei::answer_button::answer_button(control_host& host, QString name, QString answer)
    : escapable(host, std::move(name)), answer(std::move(answer))
{
}

void win_shoufei::answer_button::clicked()
{
    escapable::clicked();
    close_with_return(parent_window(), answer);
}

win_shoufei::win_shoufei()
    : window({.type = window_type::response,
              .place = {0, 0, 2153, 1304},
              .title_bar = false,
              .control_menu = false,
              .centred = true})
{
    place(st_1, {59, 60, 814, 172}, label_font, "收款金额:");
    place(em_1, {841, 36, 1202, 224}, amount_font);
    em_1.set_border(border_style::lowered);
    em_1.set_tab_order(30);
    place(st_3, {59, 440, 1202, 148}, label_font, "找零金额:");
    place(em_2, {841, 412, 1202, 224}, amount_font);
    place(st_2, {59, 808, 1202, 148}, label_font, "应收金额:");
    place(em_3, {841, 764, 1202, 224}, amount_font);
    for (single_line_edit* shown : {&em_2, &em_3}) {
        shown->set_border(border_style::lowered);
        shown->set_display_only(true);
    }
    ln_1.set_ends(9, 1052, 2112, 1052);
    ln_1.set_thickness(20);
    ln_1.set_line_colour(colours::window_text);
    place(cb_1, {416, 1108, 457, 128}, button_font, "(&Q)确认");
    place(cb_2, {1280, 1108, 457, 128}, button_font, "(&X)取消");
    cb_1.set_tab_order(40);
    cb_2.set_tab_order(40);
}

void win_shoufei::open()
{
    window::open();
    em_3.set_text(the_message().text);
}

} // namespace desk
