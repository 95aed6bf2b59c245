// The departments as a drop-down list: it shows a department's name and stands for its code.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

data_object make_dw_listkeshi()
{
    return {
        .name = "dw_listkeshi",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "select 科室代码, 科室名称 from 科室信息",
        .columns =
            {{.name = "科室代码", .type = char_type(2), .database_name = "科室信息.科室代码", .key = true},
             {.name = "科室名称", .type = char_type(30), .database_name = "科室信息.科室名称"}},
        .detail_height = 18,
        .objects = {list_cell("科室名称", {2, 0, 200, 18})},
        .read_only = true,
    };
}

const data_object_registrar registration{"dw_listkeshi", make_dw_listkeshi};

} // namespace

} // namespace desk
