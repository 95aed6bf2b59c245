/*
 * Shows past settlements beside a column of buttons and turns what the operator does into codes
 * for the holder. Buttons, row moves and double clicks all go through command(), which calls the
 * dispatcher given at construction.
 */
#include "app/settlement/uo_jiezhangjilu.h"

#include "runtime/sql/transaction.h"

namespace desk {

namespace {

// The table is not in display order: the offsets 20, 164, 308, 452 and 596, in steps of 144, put
// 查找 first and 打印 last. The letter after & matches the code that the holder answers.
const bar_button buttons[] = {
    stacked_button("pb_4", "&D打印", "hdayinshezhi.gif", 5, 596, 70),
    stacked_button("pb_5", "&C查找", "hchazhao.gif", 1, 20, 20),
    stacked_button("pb_3", "&B保存", "hbaocun.gif", 3, 308, 50),
    stacked_button("pb_2", "&R刷新", "hshuaxin.gif", 4, 452, 60),
    stacked_button("pb_1", "&S删除", "hshanchu.gif", 2, 164, 40),
};

// The list takes the width that the button column leaves: 3954 - 387 = 3567.
constexpr int list_width = 3954 - 387;

} // namespace

// The parameter `command` hides the method of that name and has been moved from by the time a
// button is pressed, so the lambda must call this->command.
uo_jiezhangjilu::uo_jiezhangjilu(control_host& host, QString name, dispatcher command)
    : qor_panel(host, std::move(name)), command_(std::move(command)),
      buttons_(*this, "buttons", buttons, [this](const QString& code) { this->command(code); })
{
    set_background_colour(colours::pale_green);
    set_border(border_style::none);
    set_size(3954, 720);
    jiezhangjilu.constraint() = grid_cell(1, 1, 1, 1, 1, 3, 1733, 728);
    jiezhangjilu.set_size(list_width, 720);
    buttons_.set_position(list_width, 0);
    buttons_.set_size(387, 720);
    buttons_.constraint() = grid_cell(1, 2, 1, 0, 1, 2, 387, 720);
}

void uo_jiezhangjilu::constructor()
{
    qor_panel::constructor();
    setconstraint();
}

void uo_jiezhangjilu::command(const QString& code)
{
    command_(code);
}

// The list is made before the holder's command_, which is declared after it, so nothing in this
// constructor may raise a command.
uo_jiezhangjilu::records_list::records_list(uo_jiezhangjilu& holder, QString name)
    : qor_datawindow(holder, std::move(name)), holder_(holder)
{
    static_cast<void>(set_dataobject(u"dw_jiezhangjilu"));
    set_quiet_errors(true);
    set_highlight_current_row(true);
    set_vertical_scroll_bar(true);
    set_layout_beside_scroll_bar(true);
}

void uo_jiezhangjilu::records_list::constructor()
{
    qor_datawindow::constructor();
    set_transaction(sqlca);
    static const char* const fields[] = {"开始时间", "截止时间", "开始票号", "截止票号",
                                         "结帐人员", "结帐金额", "结帐标志"};
    std::vector<QString> titles;
    std::vector<QString> cells;
    // Title and cell share one place text, so they cannot drift apart. 开始时间 gets column 1, as
    // "开始时间_t,1,1,1,1,…" and "开始时间,1,1,1,1,…"; 结帐标志 ends at column 7.
    for (int column = 1; const char* field : fields) {
        const QString place = QString(",1,%1,1,1,2,2,0,0,1,0,0,1,").arg(column++);
        titles.push_back(field + QString("_t") + place);
        cells.push_back(field + place);
    }
    setconstraint(1, "H", titles);
    setuselayout(1, true);
    setconstraint(2, "H", cells);
    setuselayout(2, true);
}

void uo_jiezhangjilu::records_list::rowfocuschanged(int currentrow)
{
    // The base handles the move first, so the holder hears of it afterwards.
    qor_datawindow::rowfocuschanged(currentrow);
    holder_.command("ROWCHANGED");
}

long uo_jiezhangjilu::records_list::doubleclicked(int xpos, int ypos, int row, const dwobject& dwo)
{
    qor_datawindow::doubleclicked(xpos, ypos, row, dwo);
    holder_.command("TIQU");
    return 0;
}

} // namespace desk
