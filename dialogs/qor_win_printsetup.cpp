#include "dialogs/qor_win_printsetup.h"

namespace {

const bool registered = vx::register_window<qor_win_printsetup>("qor_win_printsetup");

void place(vx::control& made, vx::rect at)
{
    made.set_font({.points = 10});
    made.set_position(at.x, at.y);
    made.set_size(at.width, at.height);
}

void place(vx::control& made, const QString& text, vx::rect at)
{
    place(made, at);
    made.set_text(text);
}

void place(const radio_group& group, vx::radio_button& button, const QString& text, vx::rect at)
{
    place(button, text, at);
    group.place(button, at);
}

/// A whole number as the dialog reads a paper code: a text that is none reads as 0.
int whole_number(const QString& text)
{
    bool number = false;
    const int read = text.toInt(&number);
    return number ? read : 0;
}

} // namespace

qor_win_printsetup::qor_win_printsetup()
    : window({.type = vx::window_type::response,
              .title = "打印设置",
              .place = {0, 0, 1705, 948},
              .centred = true})
{
    place(gb_2, "打印范围", {37, 16, 1138, 376});
    range.lie_over(gb_2);
    place(range, rb_3, "全部打印", {78, 92, 457, 64});
    place(range, rb_6, "奇数页码", {439, 80, 457, 92});
    place(range, rb_4, "当前页码", {78, 192, 457, 64});
    place(range, rb_7, "偶数页码", {439, 192, 457, 64});
    place(range, rb_5, "指定页码", {78, 292, 457, 64});
    rb_3.set_checked(true);
    place(sle_1, {448, 276, 681, 92});
    sle_1.set_border(vx::border_style::lowered);
    sle_1.set_tab_order(40);

    place(gb_3, "打印方向", {1202, 16, 448, 376});
    orientation.lie_over(gb_3);
    place(orientation, rb_1, "纵向打印", {1234, 116, 379, 60});
    place(orientation, rb_2, "横向打印", {1234, 260, 379, 60});
    rb_1.set_checked(true);

    place(gb_1, "副本", {37, 408, 640, 260});
    place(st_3, "打印份数:", {91, 520, 302, 56});
    place(fenshu, {384, 508, 233, 92});
    fenshu.set_mask("###", vx::value_kind::integer);
    fenshu.set_spin(true);
    fenshu.set_spin_range(1, 999);
    fenshu.set_autoskip(true);
    fenshu.set_border(vx::border_style::lowered);
    fenshu.set_text("1");
    fenshu.set_tab_order(60);

    place(gb_4, "纸张", {699, 408, 951, 260});
    place(st_1, "类型:", {736, 516, 183, 56});
    place(leixing, {914, 504, 699, 544});
    leixing.set_tab_order(70);

    place(pb_1, "属性[&R]", {526, 716, 347, 108});
    pb_1.set_picture_name("D:\\morvy\\picture\\hdayinshezhi.gif");
    pb_1.set_tab_order(70);
    place(pb_2, "确认[&O]", {910, 716, 347, 108});
    pb_2.set_picture_name("D:\\morvy\\picture\\hqueren.gif");
    pb_2.set_tab_order(80);
    place(pb_3, "退出[&Q]", {1294, 716, 347, 108});
    pb_3.set_picture_name("D:\\morvy\\picture\\htuichu.gif");
    pb_3.set_tab_order(80);
}

// The record as it came, shown in the controls; the page list is not shown.
void qor_win_printsetup::open()
{
    if (const auto* given = vx::the_message().record<stru_printsetup>())
        psetup = *given;

    if (psetup.fangxiang == "1")
        rb_2.set_checked(true);
    else if (psetup.fangxiang == "2")
        rb_1.set_checked(true);

    if (psetup.fanwei == "0")
        rb_3.set_checked(true);
    else if (psetup.fanwei == "1")
        rb_4.set_checked(true);
    else if (psetup.fanwei == "2")
        rb_5.set_checked(true);

    leixing.select_item(whole_number(psetup.zhizhang) + 1);
    fenshu.set_text(psetup.fuben);
}

void qor_win_printsetup::confirm()
{
    if (rb_1.checked())
        psetup.fangxiang = "2";
    else if (rb_2.checked())
        psetup.fangxiang = "1";

    if (rb_3.checked()) {
        psetup.fanwei = "0";
    } else if (rb_4.checked()) {
        psetup.fanwei = "1";
    } else if (rb_5.checked()) {
        psetup.fanwei = "2";
        psetup.zhidingfanwei = sle_1.text();
    }

    psetup.zhizhang = QString::number(leixing.selected_index() - 1);
    psetup.fuben = fenshu.text();
    vx::close_with_return(*this, psetup);
}
