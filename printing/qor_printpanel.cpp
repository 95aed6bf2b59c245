#include "printing/qor_printpanel.h"

#include "records/constraint_codes.h"
#include "runtime/data/attribute_text.h"
#include "runtime/ui/file_dialog.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

#include <QFileInfo>

#include <array>

namespace {

struct button_look {
    acting_button<qor_picturebutton> qor_printpanel::*button;
    const char* text;
    const char* picture;
    int x;
    int tab_order;
};

// In the order of their columns.
const std::array<button_look, 10> buttons{{
    {&qor_printpanel::pb_1, "打印[&P]", R"(D:\morvy\picture\hdayin.gif)", 5, 10},
    {&qor_printpanel::pb_9, "设置[&S]", R"(D:\morvy\picture\hdayinshezhi.gif)", 361, 20},
    {&qor_printpanel::pb_2, "首页[&F]", R"(D:\morvy\picture\hSHOUYE.gif)", 718, 20},
    {&qor_printpanel::pb_3, "上页[PU]", R"(D:\morvy\picture\hSHANGYE.gif)", 1074, 30},
    {&qor_printpanel::pb_4, "下页[PD]", R"(D:\morvy\picture\hXIAYE.gif)", 1431, 40},
    {&qor_printpanel::pb_5, "末页[&L]", R"(D:\morvy\picture\hMOYE.gif)", 1787, 50},
    {&qor_printpanel::pb_7, "放大[&I]", R"(D:\morvy\picture\hFANGDA.gif)", 2144, 20},
    {&qor_printpanel::pb_8, "缩小[&O]", R"(D:\morvy\picture\hSUOXIAO.gif)", 2501, 30},
    {&qor_printpanel::pb_6, "另存[&S]", R"(D:\morvy\picture\hdaochu.gif)", 2857, 60},
    {&qor_printpanel::pb_11, "退出[&Q]", R"(D:\morvy\picture\htuichu.gif)", 3214, 30},
}};

} // namespace

qor_printpanel::qor_printpanel(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), stat(*this, "stat"), printdw(*this, "printdw", stat),
      pb_1(*this, "pb_1", [this] { print(); }), pb_9(*this, "pb_9", [this] { print_setup(); }),
      pb_2(*this, "pb_2",
           [this] {
               static_cast<void>(printdw.scroll_to_row(1));
               page_moved();
           }),
      pb_3(*this, "pb_3",
           [this] {
               static_cast<void>(printdw.scroll_prior_page());
               page_moved();
           }),
      pb_4(*this, "pb_4",
           [this] {
               static_cast<void>(printdw.scroll_next_page());
               page_moved();
           }),
      pb_5(*this, "pb_5",
           [this] {
               static_cast<void>(printdw.scroll_to_row(printdw.row_count()));
               page_moved();
           }),
      pb_7(*this, "pb_7", [this] { zoom(10); }), pb_8(*this, "pb_8", [this] { zoom(-10); }),
      pb_6(*this, "pb_6", [this] { save(); }), pb_11(*this, "pb_11", [this] { exit(); })
{
    set_size(4041, 988);

    stat.set_position(0, 824);
    stat.set_size(1339, 96);
    stat.set_border(vx::border_style::raised);
    stat.set_tab_order(20);
    stat.constraint() = {.position_y = 3,
                         .position_x = 1,
                         .position_width = 10,
                         .position_height = 1,
                         .weight_x = 1,
                         .area_anchor = anchor::centre,
                         .area_fill = fill::horizontal,
                         .object_width = 1339,
                         .object_height = 96};

    printdw.set_position(0, 124);
    printdw.set_width(1769);
    printdw.set_tab_order(10);
    printdw.set_vertical_scroll_bar(true);
    printdw.set_horizontal_scroll_bar(true);
    printdw.constraint() = {.position_y = 2,
                            .position_x = 1,
                            .position_width = 10,
                            .position_height = 1,
                            .weight_x = 1,
                            .weight_y = 1,
                            .area_anchor = anchor::centre,
                            .area_fill = fill::both,
                            .object_width = 1769,
                            .object_height = 680};

    for (std::size_t column = 0; column < buttons.size(); ++column) {
        const button_look& look = buttons[column];
        acting_button<qor_picturebutton>& button = this->*look.button;
        button.set_text(look.text);
        button.set_picture_name(look.picture);
        button.set_text_alignment(vx::alignment::centre);
        button.set_position(look.x, 4);
        button.set_size(347, 108);
        button.set_tab_order(look.tab_order);
        button.constraint() = {.position_y = 1,
                               .position_x = static_cast<std::int16_t>(column + 1),
                               .position_width = 1,
                               .position_height = 1,
                               .weight_x = 1,
                               .area_anchor = anchor::centre,
                               .area_fill = fill::none,
                               .object_width = 347,
                               .object_height = 108};
    }
    pb_1.set_default(true);
}

void qor_printpanel::constructor()
{
    qor_panel::constructor();
    parentwin = &parent_window();
    setconstraint();
}

void qor_printpanel::print()
{
    if (vx::message_box("提示", "请准备好您的打印机,是否继续?", vx::box_icon::question,
                        vx::box_buttons::yes_no) != 1)
        return;
    // No setup yet, or a count of none, is one copy: Yes to the question always prints.
    const int copies = std::max(1, psetup.fuben.trimmed().toInt());
    for (int copy = 1; copy <= copies; ++copy) {
        const vx::print_result printed = printdw.print();
        if (!printed.ok) {
            stat.xinxi.set_text(printed.error);
            vx::message_box("错误", printed.error, vx::box_icon::stop_sign);
            return;
        }
    }
}

void qor_printpanel::print_setup()
{
    vx::open_with_parm("qor_win_printsetup", psetup);
    const auto* answer = vx::the_message().record<stru_printsetup>();
    if (!answer)
        return;
    psetup = *answer;
    // Each as the dialog answered it; the data window refuses what it cannot take.
    static_cast<void>(
        printdw.modify(QStringLiteral("datawindow.print.orientation=") + vx::modify_value(psetup.fangxiang)));
    static_cast<void>(printdw.modify(QStringLiteral("datawindow.print.page.rangeinclude=") +
                                     vx::modify_value(psetup.fanwei)));
    static_cast<void>(printdw.modify(QStringLiteral("datawindow.print.page.range=") +
                                     vx::modify_value(psetup.zhidingfanwei)));
    static_cast<void>(
        printdw.modify(QStringLiteral("datawindow.print.paper.size=") + vx::modify_value(psetup.zhizhang)));
}

void qor_printpanel::page_moved()
{
    printdw.currentpage();
}

void qor_printpanel::zoom(int step)
{
    psize += step;
    static_cast<void>(
        printdw.modify(QStringLiteral("datawindow.print.preview.zoom=") + QString::number(psize)));
}

void qor_printpanel::save()
{
    const std::optional<vx::chosen_file> chosen = vx::save_file_dialog(
        "数据另存为", {}, {{"文本文件(*.TXT)", "*.TXT"}, {"电子表格(*.XLS)", "*.XLS"}}, "XLS");
    if (!chosen)
        return;
    // The name's last three letters, exactly.
    const QString ending = QFileInfo(chosen->path).fileName().right(3);
    vx::export_format format = vx::export_format::text;
    if (ending == u"TXT") {
        format = vx::export_format::text;
    } else if (ending == u"XLS") {
        format = vx::export_format::spreadsheet;
    } else {
        vx::message_box("错误", "您输入的文件名称错误,请重新输入!", vx::box_icon::stop_sign);
        return;
    }
    if (const vx::save_result saved = printdw.save_as(chosen->path, format); !saved.ok())
        vx::message_box("错误", saved.reason, vx::box_icon::stop_sign);
}

void qor_printpanel::exit()
{
    if (parentwin)
        vx::close_window(*parentwin);
}
