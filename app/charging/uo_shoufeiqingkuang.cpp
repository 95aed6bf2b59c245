/*
 * Lays out the receipts browser: a period, whose start and end are each given as a time and an
 * invoice number, above two receipt lists and the button bar. A period field lets its base class
 * handle a change first and then reports to the panel, which looks up a receipt and fills the
 * partner field, so a number brings its time and a time brings a number. The constructor sets
 * cells, texts and tab order; constructor() applies the constraints afterwards.
 */
#include "app/charging/uo_shoufeiqingkuang.h"

#include "app/charging/receipt_lookup.h"
#include "app/common/enter_moves_on.h"

namespace desk {

namespace {

const font field_text{.points = 12};

} // namespace

uo_shoufeiqingkuang::receipt_list::receipt_list(control_host& host, QString name, QStringView data_object,
                                                int department_weight)
    : qor_datawindow(host, std::move(name)), department_weight(department_weight)
{
    require_dataobject(data_object);
    set_vertical_scroll_bar(true);
    set_layout_beside_scroll_bar(true);
    set_highlight_current_row(true);
}

void uo_shoufeiqingkuang::receipt_list::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    // Goes into column 7 of both the heading and the detail band below. The two must get the same
    // weight, or the department heading would no longer match its column.
    const QString weight = QString::number(department_weight);
    setconstraint(1, "H",
                  {"流水编号_t,  1,1,1,1,2,2,0,0,1,0,0,1,", "发票编号_t,  1,2,1,1,2,2,0,0,1,0,0,1,",
                   "发生时间_t,  1,3,1,1,2,2,0,0,1,0,0,1,", "姓名_t,    1,4,1,1,2,2,0,0,1,0,0,1,",
                   "收费人员_t,  1,5,1,1,2,2,0,0,1,0,0,1,", "作废_t,      1,6,1,1,2,2,0,0,1,0,0,1,",
                   "科室_t,      1,7,1,1,2,2,0,0," + weight + ",0,0,1,",
                   "单据金额_t,1,8,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(1, true);
    setconstraint(2, "H",
                  {"流水编号,1,1,1,1,2,2,0,0,1,0,0,1,", "发票编号,1,2,1,1,2,2,0,0,1,0,0,1,",
                   "发生时间,1,3,1,1,2,2,0,0,1,0,0,1,", "姓名,  1,4,1,1,2,2,0,0,1,0,0,1,",
                   "收费人员,1,5,1,1,2,2,0,0,1,0,0,1,", "作废,    1,6,1,1,2,2,0,0,1,0,0,1,",
                   "科室,    1,7,1,1,2,2,0,0," + weight + ",0,0,1,", "单据金额,1,8,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(2, true);
    // The third band has two cells of its own: the label has weight 0 and the total weight 1, so
    // spare width goes to the total.
    setconstraint(3, "H", {"汇总,    1,1,1,1,2,2,0,0,0,0,0,0,", "汇总合计,1,2,1,1,2,2,0,0,1,0,0,1,"});
    setuselayout(3, true);
}

uo_shoufeiqingkuang::period_time::period_time(uo_shoufeiqingkuang& panel, QString name, bool start)
    : qor_editmask(panel, std::move(name)), panel(panel), start(start)
{
    set_mask("YYYY-MM-DD HH:MM:SS", value_kind::datetime);
    set_spin(true);
    set_autoskip(true);
    set_border(border_style::box);
    set_font(field_text);
    set_text({});
    // Both times come before both numbers (30 and 40) in the tab order, although on screen a time
    // stands beside its number.
    set_tab_order(start ? 10 : 20);
}

void uo_shoufeiqingkuang::period_time::modified()
{
    qor_editmask::modified();
    panel.time_typed(start);
}

uo_shoufeiqingkuang::period_number::period_number(uo_shoufeiqingkuang& panel, QString name, bool start)
    : qor_singlelineedit(panel, std::move(name)), panel(panel), start(start)
{
    set_border(border_style::box);
    set_font(field_text);
    set_text({});
    set_tab_order(start ? 30 : 40);
}

long uo_shoufeiqingkuang::period_number::keydown(key pressed, unsigned flags)
{
    qor_singlelineedit::keydown(pressed, flags);
    // The base class sees the key first, but its result is dropped: what enter_moves_on returns is
    // the answer for this key.
    return enter_moves_on(*this, pressed);
}

void uo_shoufeiqingkuang::period_number::modified()
{
    qor_singlelineedit::modified();
    panel.number_typed(start);
}

uo_shoufeiqingkuang::uo_shoufeiqingkuang(control_host& host, QString name) : qor_panel(host, std::move(name))
{
    set_size(4219, 1896);
    set_background_colour(colours::pale_green);
    set_text("********收费情况********");
    // The period stands in two rows, the start above the end, each time beside its number. In one row
    // the four labels, two times with their spin buttons and two numbers need some 3480 units, more than
    // the sheet has at the frame's first size (3448), and a time would lose its first digit.
    const struct {
        qor_statictext& label;
        const char* text;
        constraint_variables& field;
        int row;
        int column;
        int width;
    } period[] = {{st_1, "开始时间:", em_1, 1, 1, 800},
                  {st_4, "开始编号:", sle_1, 1, 3, 457},
                  {st_2, "截止时间:", em_2, 2, 1, 800},
                  {st_3, "截止编号:", sle_2, 2, 3, 457}};
    // A label takes the listed column and its field the next one: st_4 sits in row 1, column 3,
    // and its number in column 4.
    for (const auto& p : period) {
        p.label.set_text(p.text);
        p.label.set_font(field_text);
        p.label.set_background_colour(colours::pale_green);
        p.label.set_size(334, 72);
        // Assigned before the insets, because it replaces the whole constraint and would wipe them
        // out.
        p.label.constraint() = grid_cell(p.row, p.column, 1, 0, 0, 0, 334, 72);
        // A little air keeps each label off the panel's edge and off the spin buttons before it.
        p.label.constraint().insets_left = 32;
        p.label.constraint().insets_right = 9;
        p.field = grid_cell(p.row, p.column + 1, 1, 1, 0, 1, p.width, 92);
    }
    // Set after the loop for the same reason. Only this label gets space above and below.
    st_1.constraint().insets_top = 20;
    st_1.constraint().insets_bottom = 20;
    // The captions take rows 3 and 5, directly above the lists in rows 4 and 6; the bar follows in
    // row 7. A further row among them means renumbering these cells together.
    for (const auto& [caption, text, row] :
         {std::tuple{&st_5, "收费票据", 3}, std::tuple{&st_6, "作废票据", 5}}) {
        caption->set_text(text);
        caption->set_font(field_text);
        caption->set_background_colour(colours::pale_green);
        caption->set_border(border_style::lowered);
        caption->constraint() = grid_cell(row, 1, 4, 1, 0, 1, 1294, 88);
    }
    // The weight of 10 against 2 for the other list gives this one the larger share of the spare
    // room.
    lp.constraint() = grid_cell(4, 1, 4, 1, 10, 3, 1600, 700);
    lp.set_tab_order(50);
    zf.constraint() = grid_cell(6, 1, 4, 1, 2, 3, 1600, 500);
    zf.set_tab_order(60);
    button.constraint() = grid_cell(7, 1, 4, 1, 0, 1, 3296, 160);
    button.set_tab_order(60);
}

void uo_shoufeiqingkuang::constructor()
{
    qor_panel::constructor();
    setconstraint();
}

// A number that is found puts its receipt's time into the time field of the same end. One that no
// receipt carries is cleared, while after any other result, such as a failed read, the typed
// number stays, since nothing shows it to be wrong.
void uo_shoufeiqingkuang::number_typed(bool start)
{
    period_number& number = start ? sle_1 : sle_2;
    const receipt_found found = receipt_numbered(sqlca, number.text());
    if (found.found())
        (start ? em_1 : em_2).set_value(found.time);
    else if (found.code == sql_code::not_found)
        number.set_text({});
}

// The reverse of number_typed: the start looks forward from its time and the end looks back from
// its own, so the numbers filled in belong to receipts inside the period.
void uo_shoufeiqingkuang::time_typed(bool start)
{
    const std::optional<value> typed = (start ? em_1 : em_2).value();
    const std::optional<datetime> time = typed ? typed->to_datetime() : std::nullopt;
    // Without a value, or with one that yields no datetime, there is nothing to search from, and
    // the number stays as it is.
    if (!time)
        return;
    const receipt_found found = start ? first_receipt_from(sqlca, *time) : last_receipt_until(sqlca, *time);
    if (found.found())
        (start ? sle_1 : sle_2).set_text(found.number);
}

} // namespace desk
