// The departments a receipt is booked to.

#include "dataobjects/common/list_look.h"

namespace desk {

namespace {

vx::data_object make_dw_keshixinxi()
{
    vx::data_object dw{
        .name = "dw_keshixinxi",
        .presentation = vx::presentation::grid,
        .select = "SELECT 科室代码, 科室名称 FROM 科室信息",
        .columns =
            {
                {"科室代码", vx::char_type(2), "科室信息.科室代码", true},
                {"科室名称", vx::char_type(30), "科室信息.科室名称"},
            },
        .update_table = "科室信息",
        .header_height = 84,
        .detail_height = 92,
        .background = vx::colours::pale_green,
        .detail_background_expression = list_stripes,
    };
    for (const auto& [column, x, width, tab_order, limit] :
         {std::tuple{"科室代码", 14, 293, 10, 2}, std::tuple{"科室名称", 329, 1207, 20, 30}}) {
        dw.objects.push_back(list_title(column, {x, 4, width, 72}));
        dw.objects.emplace_back(list_cell(column, {x, 8, width, 76}, tab_order, vx::border_style::box))
            .edit_limit = limit;
    }
    return dw;
}

const vx::data_object_registrar registration{"dw_keshixinxi", make_dw_keshixinxi};

} // namespace

} // namespace desk
