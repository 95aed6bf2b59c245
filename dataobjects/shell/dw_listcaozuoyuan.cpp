// The operators offered by the sign-in form's drop-down: their codes and names.

#include "runtime/data/definition.h"

namespace desk {

namespace {

vx::data_object make_dw_listcaozuoyuan()
{
    vx::data_object dw{
        .name = "dw_listcaozuoyuan",
        .presentation = vx::presentation::tabular,
        .select = "SELECT 编号, 收费人员, 口令, 权限 FROM 操作人员",
        .columns =
            {
                {"编号", vx::char_type(2), "操作人员.编号", true},
                {"收费人员", vx::char_type(10), "操作人员.收费人员"},
                // The stored hash, which the sign-in checks against; never shown.
                {"口令", vx::char_type(128), "操作人员.口令"},
                {"权限", vx::char_type(10), "操作人员.权限"},
            },
        .detail_height = 80,
        .read_only = true,
    };
    for (const auto& [column, x, width] : {std::tuple{"编号", 9, 146}, std::tuple{"收费人员", 165, 352}})
        dw.objects.push_back({.kind = vx::object_kind::column,
                              .name = column,
                              .x = x,
                              .y = 4,
                              .width = width,
                              .height = 72,
                              .text = column});
    return dw;
}

const vx::data_object_registrar registration{"dw_listcaozuoyuan", make_dw_listcaozuoyuan};

} // namespace

} // namespace desk
