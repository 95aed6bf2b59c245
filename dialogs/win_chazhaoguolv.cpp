#include "dialogs/win_chazhaoguolv.h"

#include "dialogs/find_condition.h"
#include "layout/datawindow/qor_datawindow.h"
#include "runtime/ui/message_box.h"

#include <algorithm>

namespace {

const bool registered = vx::register_window<win_chazhaoguolv>("win_chazhaoguolv");

constexpr int wide = 1061;  // a text item's one text, as wide as the item list
constexpr int narrow = 507; // each of a range's two texts

const vx::font dialog_text{.points = 10};

/// Whether `wanted` is still a control of an open window, on a panel or a tab page of it included.
bool stands_on(const vx::control_host& host, const vx::control* wanted)
{
    return std::ranges::any_of(host.controls(), [&](const vx::control* child) {
        const auto* inner = dynamic_cast<const vx::control_host*>(child);
        return child == wanted || (inner && stands_on(*inner, wanted));
    });
}

} // namespace

void win_chazhaoguolv::item_list::selectionchanged(int index)
{
    drop_down_list_box::selectionchanged(index);
    static_cast<win_chazhaoguolv&>(parent_window()).lay_out_for(index);
}

win_chazhaoguolv::win_chazhaoguolv()
    : window({.type = vx::window_type::popup,
              .title = "查找过滤",
              .place = {0, 0, 1431, 648},
              .minimise_box = true,
              .centred = true})
{
    vx::place(st_4, {0, 0, 1413, 400}, dialog_text);
    st_4.set_border(vx::border_style::lowered);
    vx::place(st_1, {37, 36, 270, 52}, dialog_text, "查找项目:");
    vx::place(xiangmu, {306, 24, wide, 364}, dialog_text);
    xiangmu.set_tab_order(10);
    vx::place(st_2, {37, 164, 270, 52}, dialog_text, "查找条件:");
    vx::place(t1, {306, 152, narrow, 80}, dialog_text);
    t1.set_tab_order(40);
    vx::place(t2, {850, 152, narrow, 80}, dialog_text);
    t2.set_tab_order(20);
    for (vx::single_line_edit* text : {&t1, &t2})
        text->set_border(vx::border_style::lowered);
    vx::place(st_3, {37, 292, 283, 52}, dialog_text, "查找过滤:");
    vx::place(fangshi, {311, 280, 1051, 324}, dialog_text);
    fangshi.set_tab_order(50);

    const struct {
        vx::picture_button& button;
        int x;
        const char* caption;
        const char* picture;
        int tab_order;
    } buttons[] = {{pb_1, 5, "查找[&F]", "hchazhao.gif", 50},
                   {pb_2, 357, "继续[&N]", "hjixuchazhao.GIF", 60},
                   {pb_3, 713, "清除[&C]", "hqingchu.gif", 70},
                   {pb_4, 1070, "退出[&Q]", "htuichu.gif", 80}};
    for (const auto& b : buttons) {
        vx::place(b.button, {b.x, 424, 347, 108}, dialog_text, b.caption);
        b.button.set_tab_order(b.tab_order);
        b.button.set_picture_name(QString("D:\\VORSHANE\\picture\\") + b.picture);
    }
}

void win_chazhaoguolv::open()
{
    if (const auto* given = vx::the_message().record<stru_chazhaoguolv>())
        chazhaoguolv = *given;
    for (const stru_chazhao_xiangmutype& item : chazhaoguolv.xiangmutype)
        xiangmu.add_item(item.xiangmu);
    xiangmu.select_item(1);
    lay_out_for(1);
}

// Whatever the dialog filtered shows again, and so does what the caller had filtered before.
void win_chazhaoguolv::close()
{
    window::close();
    if (qor_datawindow* searched = data_window()) {
        (void)searched->set_filter(u"");
        searched->filter();
    }
}

void win_chazhaoguolv::lay_out_for(int index)
{
    t1.set_text("");
    t2.set_text("");
    czwhere.clear();
    if (index < 1 || index > int(chazhaoguolv.xiangmutype.size()))
        return;
    switch (kind_of(chazhaoguolv.xiangmutype[std::size_t(index - 1)].xmtype)) {
    case item_kind::text:
        t2.set_visible(false);
        t1.set_width(wide);
        break;
    case item_kind::date:
    case item_kind::datetime:
    case item_kind::number:
    case item_kind::time:
        t2.set_visible(true);
        t1.set_width(narrow);
        break;
    case item_kind::other:
        break;
    }
}

void win_chazhaoguolv::search()
{
    if (!data_window())
        return;
    const QString item = xiangmu.text();
    if (!t2.visible()) {
        czwhere = containing(item, t1.text());
    } else {
        // Of two items with one name, the first decides.
        const auto& items = chazhaoguolv.xiangmutype;
        const auto first = std::ranges::find(items, item, &stru_chazhao_xiangmutype::xiangmu);
        if (first != items.end())
            czwhere = between(item, kind_of(first->xmtype), t1.text(), t2.text()).value_or(czwhere);
    }
    if (fangshi.text() == "查找") {
        starrow = 1;
        find_next();
    } else if (fangshi.text() == "过滤") {
        (void)data_window()->set_filter(czwhere);
        data_window()->filter();
    }
}

// A find that finds nothing, or cannot be made, is no row: the next one starts again at the top.
void win_chazhaoguolv::find_next()
{
    qor_datawindow* searched = data_window();
    if (!searched || fangshi.text() != "查找")
        return;
    if (czwhere.isEmpty()) {
        vx::message_box("提示", "请您先输入查找条件后再继续查找!");
        return;
    }
    const int last = searched->row_count();
    if (starrow > last) {
        if (vx::message_box("提示", "系统搜索完毕,是否需要重新开始?", vx::box_icon::question,
                            vx::box_buttons::yes_no) == 1)
            starrow = 1;
        return;
    }
    const int found = searched->find(czwhere, int(std::max(starrow, 1L)), last);
    if (found <= 0) {
        starrow = 0;
        vx::message_box("提示", "系统没有查找到符合条件的记录!");
        return;
    }
    searched->scroll_to_row(found);
    starrow = found + 1;
}

void win_chazhaoguolv::clear()
{
    if (!data_window())
        return;
    t1.set_text("");
    t2.set_text("");
    czwhere.clear();
}

qor_datawindow* win_chazhaoguolv::data_window()
{
    qor_datawindow* searched = chazhaoguolv.chazhaodw;
    const auto windows = vx::open_windows();
    if (searched &&
        std::ranges::any_of(windows, [&](vx::window* each) { return stands_on(*each, searched); }))
        return searched;
    chazhaoguolv.chazhaodw = nullptr;
    if (is_open())
        vx::close_window(*this);
    return nullptr;
}
