// The sign-in form: an operator picked by name, who is held by code, and the typed password.

#include "runtime/data/definition.h"

namespace desk {

namespace {

vx::data_object make_dw_denglu()
{
    vx::data_object dw{
        .name = "dw_denglu",
        .columns = {{"xingming", vx::char_type(10)}, {"kouling", vx::char_type(10)}},
        .detail_height = 316,
        .background = vx::colours::pale_green,
    };
    auto label = [&](const char* name, const char* words, int y) {
        dw.objects.push_back({.kind = vx::object_kind::text,
                              .name = name,
                              .x = 18,
                              .y = y,
                              .width = 329,
                              .height = 72,
                              .text = words});
    };
    label("bianhao_t", "职员姓名:", 36);
    label("kouling_t", "职员口令:", 184);
    auto field = [&](const char* column, int y, int tab_order) -> vx::object_definition& {
        return dw.objects.emplace_back(vx::object_definition{.kind = vx::object_kind::column,
                                                             .name = column,
                                                             .x = 366,
                                                             .y = y,
                                                             .width = 585,
                                                             .height = 76,
                                                             .text = column,
                                                             .border = vx::border_style::lowered,
                                                             .background = vx::colours::white,
                                                             .tab_order = tab_order});
    };
    auto& name = field("xingming", 32, 10);
    name.edit = vx::edit_style::child;
    name.child = vx::child_list{
        .data_object = "dw_listcaozuoyuan", .data_column = "编号", .display_column = "收费人员"};
    auto& password = field("kouling", 180, 20);
    password.password = true;
    password.edit_limit = 10;
    password.format = "*********";
    return dw;
}

const vx::data_object_registrar registration{"dw_denglu", make_dw_denglu};

} // namespace

} // namespace desk
