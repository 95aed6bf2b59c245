/*
 * Builds the charging bar from a constant table: an entry gives a button's name, caption, picture,
 * row and tab order, and in_column derives its command code, position and grid cell from them. The
 * constructor hands the table and the dispatcher to button_bar.
 */
#include "app/charging/uo_kapiaobutton.h"

namespace desk {

namespace {

// In one column, each stretched to its row's height at the width 411.
bar_button in_column(const char* name, const char* caption, const char* picture, int row, int tab_order)
{
    // The code is the character after the ampersand: "&S收费" gives "S". Changing that letter in a
    // caption therefore changes the command too.
    return {.name = name,
            .code = QString(caption).mid(1, 1),
            .caption = caption,
            .picture = QString("D:\\vennox\\PICTURE\\") + picture,
            .made = {0, (row - 1) * 108, 347, 108},
            .tab_order = tab_order,
            .cell = {.position_y = static_cast<std::int16_t>(row),
                     .position_x = 1,
                     .position_width = 1,
                     .position_height = 1,
                     .weight_x = 1,
                     .weight_y = 1,
                     .area_fill = 2,
                     .object_width = 411,
                     .object_height = 108}};
}

// The row argument places a button, not its position here: row 6 gives y = (6 - 1) * 108 = 540.
const bar_button buttons[] = {
    in_column("pb_6", "&Q退出", "htuichu.gif", 6, 30),      in_column("pb_5", "&H换票", "hpici.GIF", 5, 40),
    in_column("pb_4", "&C重打", "hdayinshezhi.gif", 4, 20), in_column("pb_3", "&S收费", "hjinE.gif", 3, 30),
    in_column("pb_2", "&Z作废", "Hjiaoban.gif", 2, 10),     in_column("pb_1", "&T提单", "Htidan.gif", 1, 20),
};

} // namespace

uo_kapiaobutton::uo_kapiaobutton(control_host& host, QString name, dispatcher command)
    : button_bar(host, std::move(name), buttons, std::move(command))
{
    set_size(357, 624);
}

} // namespace desk
