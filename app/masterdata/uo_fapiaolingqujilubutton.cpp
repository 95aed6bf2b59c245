/*
 * Builds the seven buttons of the register's bar from a fixed table and passes them, with the
 * dispatcher, to the shared bar class.
 */
#include "app/masterdata/uo_fapiaolingqujilubutton.h"

namespace desk {

namespace {

bar_button command(const char* name, const char* code, const char* caption, const char* picture,
                   std::int16_t column)
{
    // The place follows from the column, counted from 1: column 3 starts at (3 - 1) * 413 = 826,
    // and a width of 347 leaves 66 units before the next button. The order of the table therefore
    // has no effect on where a button stands.
    return {name,
            code,
            caption,
            QString("D:\\vennox\\PICTURE\\") + picture,
            {(column - 1) * 413, 26, 347, 108},
            column * 10,
            grid_cell(1, column, 1, 1, 1, 0, 347, 108)};
}

// Made from pb_7 down to pb_1; 退出 stands last.
const bar_button buttons[] = {
    command("pb_7", "D", "&D下翻", "hxiafan.gif", 6),  command("pb_6", "U", "&U上翻", "hshangfan.gif", 5),
    command("pb_5", "T", "&T退出", "htuichu.gif", 7),  command("pb_4", "X", "&X刷新", "hshuaxin.gif", 4),
    command("pb_3", "B", "&B保存", "hbaocun.gif", 3),  command("pb_2", "S", "&S删除", "hshanchu.gif", 2),
    command("pb_1", "Z", "&Z增加", "Hzengjia.gif", 1),
};

} // namespace

uo_fapiaolingqujilubutton::uo_fapiaolingqujilubutton(control_host& host, QString name, dispatcher command)
    : button_bar(host, std::move(name), buttons, std::move(command))
{
    set_size(2894, 160);
    constraint() = {.weight_x = 1, .weight_y = 1, .object_width = 1733, .object_height = 160};
}

} // namespace desk
