#include "dialogs/qor_win_shijianduan.h"

#include "records/stru_shijianduan.h"
#include "runtime/core/clock.h"

namespace {

const bool registered = vx::register_window<qor_win_shijianduan>("qor_win_shijianduan");

/// What a field's text gives as a date-time: its midnight, or for a text that is no whole, possible
/// date the runtime's first day, 1900-01-01, which no period of the desk reaches.
vx::datetime moment_of(const QString& text)
{
    if (const auto moment = vx::parse_datetime(text))
        return *moment;
    return vx::datetime{vx::date{std::chrono::year{1900} / 1 / 1}};
}

} // namespace

qor_win_shijianduan::date_field::date_field(vx::control_host& host, QString name)
    : masked_edit(host, std::move(name))
{
    set_mask("yyyy-mm-dd", vx::value_kind::date);
    set_spin(true);
    set_autoskip(true);
    set_border(vx::border_style::lowered);
}

void qor_win_shijianduan::date_field::constructor()
{
    masked_edit::constructor();
    set_value(vx::today());
}

long qor_win_shijianduan::date_field::keydown(vx::key pressed, unsigned flags)
{
    masked_edit::keydown(pressed, flags);
    if (pressed != vx::key::enter)
        return 0;
    send_key(vx::key::tab);
    return 1;
}

qor_win_shijianduan::qor_win_shijianduan()
    : window({.type = vx::window_type::response,
              .title = "输入时间段",
              .place = {0, 0, 1536, 780},
              .centred = true})
{
    vx::place(gb_1, {59, 20, 1403, 452}, {.points = 12, .face = "Arial"});
    vx::place(st_1, {146, 140, 457, 72}, "开始时间：");
    vx::place(d1, {503, 116, 841, 100});
    d1.set_tab_order(10);
    vx::place(st_2, {146, 312, 517, 64}, "截止时间：");
    vx::place(d2, {503, 300, 841, 100});
    d2.set_tab_order(20);
    vx::place(pb_2, {873, 524, 375, 116}, "退出");
    pb_2.set_tab_order(30);
    vx::place(pb_1, {238, 524, 375, 116}, "确认");
    pb_1.set_tab_order(40);
}

// The two dates go back as they stand: the caller judges the period.
void qor_win_shijianduan::confirm()
{
    vx::close_with_return(*this, stru_shijianduan{moment_of(d1.text()), moment_of(d2.text())});
}
