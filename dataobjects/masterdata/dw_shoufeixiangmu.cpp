// The charge items with their prices, in code order.

#include "dataobjects/common/list_look.h"

namespace desk {

namespace {

vx::data_object make_dw_shoufeixiangmu()
{
    vx::data_object dw{
        .name = "dw_shoufeixiangmu",
        .presentation = vx::presentation::grid,
        .select = "SELECT 收费代码, 项目名称, 项目单位, 收费价格 FROM 收费项目",
        .columns =
            {
                {"收费代码", vx::char_type(10), "收费项目.收费代码", true},
                {"项目名称", vx::char_type(30), "收费项目.项目名称"},
                {"项目单位", vx::char_type(10), "收费项目.项目单位"},
                {"收费价格", vx::decimal_type(4), "收费项目.收费价格"},
            },
        .update_table = "收费项目",
        .header_height = 92,
        .detail_height = 92,
        .background = vx::colours::pale_green,
        .detail_background_expression = list_stripes,
        .sort = "收费代码 a",
    };
    struct shown {
        const char* column;
        int x;
        int width;
        vx::alignment align;
        int tab_order;
        int limit = 0;
        const char* mask = "";
        const char* format = "";
    };
    for (const auto& [column, x, width, align, tab_order, limit, mask, format] : {
             shown{"收费代码", 9, 352, vx::alignment::left, 10, 0, "##########"},
             shown{"项目名称", 370, 992, vx::alignment::left, 20, 30},
             shown{"项目单位", 1371, 398, vx::alignment::centre, 30, 10},
             shown{"收费价格", 1778, 379, vx::alignment::right, 40, 0, "######.00", "######.00"},
         }) {
        auto& title = dw.objects.emplace_back(list_title(column, {x, 8, width, 76}));
        title.text_colour = vx::colours::window_text;
        title.background = vx::colours::transparent;
        auto& cell =
            dw.objects.emplace_back(list_cell(column, {x, 4, width, 80}, tab_order, vx::border_style::none));
        cell.align = align;
        cell.edit_limit = limit;
        cell.mask = mask;
        cell.edit = cell.mask.isEmpty() ? vx::edit_style::edit : vx::edit_style::mask;
        cell.format = format;
    }
    return dw;
}

const vx::data_object_registrar registration{"dw_shoufeixiangmu", make_dw_shoufeixiangmu};

} // namespace

} // namespace desk
