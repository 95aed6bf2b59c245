/*
 * Lists the receipts of a period and closes with the number of the current one. The list fills
 * itself once in its constructor event, without reading the time fields; later reads go through
 * `find`, which uses what the fields hold. The second button, Enter and a double click all end in
 * `confirm`, so the answer is built in one place.
 */
#include "app/charging/win_tidan.h"

#include "runtime/core/clock.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const bool registered = register_window<win_tidan>("win_tidan");

const font desk_text{.points = 12};

} // namespace

void win_tidan::receipt_list::constructor()
{
    qor_datawindow::constructor();
    set_highlight_current_row(true);
    set_transaction(sqlca);
    // The transaction is set before this read, which runs on it. A date alone converts to
    // midnight, so the period is today so far.
    retrieve({datetime(today()), now()});
}

long win_tidan::receipt_list::keydown(key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    if (pressed != key::enter)
        return 0;
    // `confirm` may close the window, so only the return follows it.
    static_cast<win_tidan&>(parent_window()).confirm();
    return 1;
}

long win_tidan::receipt_list::doubleclicked(int xpos, int ypos, int row, const dwobject& dwo)
{
    qor_datawindow::doubleclicked(xpos, ypos, row, dwo);
    // `row` only tells whether a row was hit; `confirm` answers the list's current row.
    if (row > 0)
        static_cast<win_tidan&>(parent_window()).confirm();
    return 0;
}

win_tidan::command::command(win_tidan& dialog, QString name, void (win_tidan::*act)())
    : picture_button(dialog, std::move(name)), dialog(dialog), act(act)
{
}

void win_tidan::command::clicked()
{
    picture_button::clicked();
    (dialog.*act)();
}

win_tidan::win_tidan()
    : window({.type = window_type::response,
              .title = "提单",
              .place = {0, 0, 3049, 1652},
              .background = colours::pale_green,
              .centred = true})
{
    dw_1.require_dataobject(u"dw_tidan");
    dw_1.set_position(0, 0);
    dw_1.set_size(3035, 1364);
    dw_1.set_vertical_scroll_bar(true);
    // At 12 points 时间： is wider than the 41 pixels between its place and the first time: it stands
    // right-aligned against that time instead, reaching into the margin, so that its colon shows.
    place(st_1, {12, 1416, 221, 64}, desk_text, "时间：");
    st_1.set_text_alignment(alignment::right);
    st_1.set_background_colour(colours::pale_green);
    for (qor_editmask* period : {&em_1, &em_2}) {
        period->set_mask("YYYY-MM-DD HH:MM:SS", value_kind::datetime);
        period->set_spin(true);
        period->set_autoskip(true);
    }
    place(em_1, {233, 1408, 795, 96}, desk_text);
    em_1.set_value(datetime(today()));
    em_1.set_tab_order(10);
    place(em_2, {1042, 1408, 805, 96}, desk_text);
    em_2.set_value(now());
    em_2.set_tab_order(20);
    // Each entry refers to the member button itself, so the loop sets up the real controls. At 347
    // wide they do not overlap: the first ends at 1897 + 347 = 2244, before the second at 2263.
    const struct {
        command& button;
        int x;
        const char* caption;
        const char* picture;
        int tab_order;
    } buttons[] = {{pb_1, 1897, "&C查找", "hchazhao.gif", 10},
                   {pb_2, 2263, "&Q确认", "hqueren.gif", 10},
                   {pb_3, 2619, "&T退出", "htuichu.gif", 20}};
    for (const auto& b : buttons) {
        place(b.button, {b.x, 1408, 347, 108}, desk_text, b.caption);
        b.button.set_picture_name(QString("D:\\vennox\\PICTURE\\") + b.picture);
        b.button.set_tab_order(b.tab_order);
    }
}

void win_tidan::find()
{
    // A field without a value passes a default-constructed one, so the query still gets two
    // arguments, start before end.
    dw_1.retrieve({em_1.value().value_or(value()), em_2.value().value_or(value())});
    dw_1.set_focus();
}

void win_tidan::confirm()
{
    const int row = dw_1.get_row();
    // Without a current row the dialog stays open.
    if (row > 0)
        close_with_return(*this, dw_1.get_item(row, u"发票编号").text());
}

void win_tidan::leave()
{
    close_window(*this);
}

} // namespace desk
