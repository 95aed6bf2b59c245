// The charge items as a drop-down list: it shows an item's name, or its unit, for its code.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

data_object make_dw_listshoufeixiangmu()
{
    return {
        .name = "dw_listshoufeixiangmu",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "select 收费代码, 项目名称, 项目单位 from 收费项目",
        .columns =
            {{.name = "收费代码", .type = char_type(10), .database_name = "收费项目.收费代码", .key = true},
             {.name = "项目名称", .type = char_type(30), .database_name = "收费项目.项目名称"},
             {.name = "项目单位", .type = char_type(10), .database_name = "收费项目.项目单位"}},
        .detail_height = 18,
        .objects = {list_cell("项目名称", {2, 0, 240, 18}), list_cell("项目单位", {246, 0, 80, 18})},
        .read_only = true,
    };
}

const data_object_registrar registration{"dw_listshoufeixiangmu", make_dw_listshoufeixiangmu};

} // namespace

} // namespace desk
