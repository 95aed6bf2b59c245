// dw_tongji_group: the statistics grid of a settlement run panel, one row per charge item and price of a
// period, with its quantity, amount and the total.

#include "app/common/desk.h"
#include "dataobjects/common/list_look.h"
#include "dataobjects/settlement/period_statistics.h"
#include "runtime/data/definition.h"

namespace desk {

namespace {

object_definition cell(const QString& name, const QString& shown, int x, int width, alignment align)
{
    return {.kind = object_kind::column,
            .name = name,
            .band = band::detail,
            .x = x,
            .y = 1,
            .width = width,
            .height = 18,
            .text = shown,
            .align = align,
            .background_expression = list_stripes};
}

data_object make_dw_tongji_group()
{
    // The item's name comes with the row, so that a click on its title sorts by the name shown.
    data_object grid{
        .name = "dw_tongji_group",
        .presentation = presentation::grid,
        .measure = measure::pixels,
        .select = "SELECT 统计.收费代码, 统计.数量, 统计.价格, 收费项目.项目名称, 统计.金额 FROM (SELECT "
                  "收费代码, " +
                  period_quantity + " AS 数量, 价格, " + period_amount + " AS 金额 " + period_lines +
                  ") AS 统计 LEFT JOIN 收费项目 ON 收费项目.收费代码 = 统计.收费代码 ORDER BY 统计.收费代码, "
                  "统计.价格",
        .arguments = {{"d1", value_kind::datetime}, {"d2", value_kind::datetime}},
        .columns = {{"项目单位", char_type(10)},
                    {"数量", decimal_type(2)},
                    {"价格", decimal_type(2)},
                    {"收费项目", char_type(30)},
                    {"金额", decimal_type(2)}},
        .header_height = 21,
        .detail_height = 21,
        .summary_height = 21,
        .detail_background_expression = list_stripes,
        .read_only = true,
    };
    grid.objects = {
        list_title("收费项目", {1, 1, 153, 18}),
        list_title("项目单位", {162, 1, 103, 18}),
        list_title("数量", {273, 1, 78, 18}),
        list_title("价格", {359, 1, 79, 18}),
        list_title("金额", {446, 1, 79, 18}),
        cell("收费项目", "收费项目", 1, 153, alignment::left),
        cell("项目单位", "项目单位", 162, 103, alignment::left),
        cell("数量", "数量", 273, 78, alignment::right),
        cell("价格", "价格", 359, 79, alignment::right),
    };
    grid.objects[6].child = child_list{
        .data_object = "dw_listshoufeixiangmu", .data_column = "收费代码", .display_column = "项目单位"};
    object_definition amount = cell("金额", "金额", 446, 79, alignment::right);
    amount.format = "########.00";
    grid.objects.push_back(amount);
    object_definition total = list_title("合计", {371, 2, 145, 18});
    total.kind = object_kind::compute;
    total.name = "合计";
    total.band = band::summary;
    total.text = "'合计金额:' + string(sum(金额 for all), '0.00')";
    total.align = alignment::left;
    total.font.bold = true;
    grid.objects.push_back(total);
    return grid;
}

const data_object_registrar registration{"dw_tongji_group", make_dw_tongji_group};

} // namespace

} // namespace desk
