/*
 * Builds the receipts browser's bar from a constant table, in which an entry carries its own x as
 * well as its grid column. in_row adds what the buttons have in common and takes the command code
 * from the caption, and the constructor passes the table and the dispatcher to button_bar.
 */
#include "app/charging/uo_shoufeimingxibutton.h"

namespace desk {

namespace {

// In one row, each centred in its cell at its own size.
bar_button in_row(const char* name, const char* caption, const char* picture, int column, int x,
                  int tab_order)
{
    // The second character of the caption is the code, so "&P打印" gives "P"; a caption without the
    // leading ampersand would give a wrong one.
    return {.name = name,
            .code = QString(caption).mid(1, 1),
            .caption = caption,
            .picture = QString("D:\\vennox\\PICTURE\\") + picture,
            .made = {x, 20, 347, 108},
            .tab_order = tab_order,
            .cell = {.position_y = 1,
                     .position_x = static_cast<std::int16_t>(column),
                     .position_width = 1,
                     .position_height = 1,
                     .weight_x = 1,
                     .weight_y = 1,
                     .object_width = 347,
                     .object_height = 108}};
}

const bar_button buttons[] = {
    in_row("pb_8", "&Q退出", "htuichu.gif", 8, 2834, 40),
    in_row("pb_7", "&P打印", "hdayinshezhi.gif", 7, 2455, 40),
    in_row("pb_6", "&E结尾", "hMOYE.gif", 6, 2066, 30),
    in_row("pb_5", "&D下页", "hxiafan.gif", 5, 1659, 30),
    in_row("pb_4", "&U上页", "hshangfan.gif", 4, 1243, 20),
    in_row("pb_3", "&B开始", "hSHOUYE.gif", 3, 841, 20),
    in_row("pb_2", "&T提单", "Htidan.gif", 2, 425, 10),
    in_row("pb_1", "&C查看", "hwanglaiduizhang.gif", 1, 37, 10),
};

} // namespace

uo_shoufeimingxibutton::uo_shoufeimingxibutton(control_host& host, QString name, dispatcher command)
    : button_bar(host, std::move(name), buttons, std::move(command))
{
    // Holds the buttons as made: the rightmost ends at 2834 + 347 = 3181, and their lower edge is
    // at 20 + 108 = 128.
    set_size(3296, 160);
}

} // namespace desk
