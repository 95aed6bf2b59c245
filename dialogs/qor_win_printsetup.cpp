#include "dialogs/qor_win_printsetup.h"

namespace {

const bool registered = vx::register_window<qor_win_printsetup>("qor_win_printsetup");

const vx::font dialog_text{.points = 10};

/// A radio button at its place in the window, which stands on its group's frame.
void place(const radio_group& group, vx::radio_button& button, const QString& text, vx::rect at)
{
    vx::place(button, at, dialog_text, text);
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
    vx::place(gb_2, {37, 16, 1138, 376}, dialog_text, "打印范围");
    range.lie_over(gb_2);
    place(range, rb_3, "全部打印", {78, 92, 457, 64});
    place(range, rb_6, "奇数页码", {439, 80, 457, 92});
    place(range, rb_4, "当前页码", {78, 192, 457, 64});
    place(range, rb_7, "偶数页码", {439, 192, 457, 64});
    place(range, rb_5, "指定页码", {78, 292, 457, 64});
    rb_3.set_checked(true);
    vx::place(sle_1, {448, 276, 681, 92}, dialog_text);
    sle_1.set_border(vx::border_style::lowered);
    sle_1.set_tab_order(40);

    vx::place(gb_3, {1202, 16, 448, 376}, dialog_text, "打印方向");
    orientation.lie_over(gb_3);
    place(orientation, rb_1, "纵向打印", {1234, 116, 379, 60});
    place(orientation, rb_2, "横向打印", {1234, 260, 379, 60});
    rb_1.set_checked(true);

    vx::place(gb_1, {37, 408, 640, 260}, dialog_text, "副本");
    vx::place(st_3, {91, 520, 302, 56}, dialog_text, "打印份数:");
    vx::place(fenshu, {384, 508, 233, 92}, dialog_text);
    fenshu.set_mask("###", vx::value_kind::integer);
    fenshu.set_spin(true);
    fenshu.set_spin_range(1, 999);
    fenshu.set_autoskip(true);
    fenshu.set_border(vx::border_style::lowered);
    fenshu.set_text("1");
    fenshu.set_tab_order(60);

    vx::place(gb_4, {699, 408, 951, 260}, dialog_text, "纸张");
    vx::place(st_1, {736, 516, 183, 56}, dialog_text, "类型:");
    vx::place(leixing, {914, 504, 699, 544}, dialog_text);
    leixing.set_tab_order(70);

    vx::place(pb_1, {526, 716, 347, 108}, dialog_text, "属性[&R]");
    pb_1.set_picture_name("D:\\morvy\\picture\\hdayinshezhi.gif");
    pb_1.set_tab_order(70);
    vx::place(pb_2, {910, 716, 347, 108}, dialog_text, "确认[&O]");
    pb_2.set_picture_name("D:\\morvy\\picture\\hqueren.gif");
    pb_2.set_tab_order(80);
    vx::place(pb_3, {1294, 716, 347, 108}, dialog_text, "退出[&Q]");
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
