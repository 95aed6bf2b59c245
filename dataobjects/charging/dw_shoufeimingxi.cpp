// The item lines of a receipt: code, name, unit, quantity, price and amount, with the total below.
// A line counts only once it has a code: a line without one adds nothing to the total, as it adds
// nothing to the receipt (app/charging/receipt.h). The lines are written by the rules of
// app/charging/receipt_store.h, not through this list.

#include "app/common/desk.h"
#include "database/line_amount.h"
#include "dataobjects/charging/receipt_look.h"
#include "runtime/core/expression.h"

namespace desk {

namespace {

data_object make_dw_shoufeimingxi()
{
    // Each line's amount is rounded to the fen as it is printed and booked, and the total adds those.
    const QString line_amount =
        "if(len(收费代码) > 0, " + books::line_amount_expression() + ", " + literal(value()) + ")";
    data_object dw{
        .name = "dw_shoufeimingxi",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "select 收费记录.发票编号, 收费记录.收费代码, 收费记录.数量, 收费记录.价格, 收费记录.id, "
                  "收费项目.项目名称, 收费项目.项目单位 "
                  "from 收费记录 join 收费项目 on 收费记录.收费代码 = 收费项目.收费代码 "
                  "join 发票记录 on 收费记录.发票编号 = 发票记录.发票编号 "
                  "where 发票记录.流水编号 = ?1 order by 收费记录.id",
        .arguments = {{.name = "BH", .kind = value_kind::integer}},
        .columns =
            {
                {.name = "发票编号", .type = char_type(10)},
                {.name = "收费代码", .type = char_type(10)},
                {.name = "数量", .type = decimal_type(2)},
                {.name = "价格", .type = decimal_type(2)},
                {.name = "id", .type = long_type},
                {.name = "项目名称", .type = char_type(30)},
                {.name = "项目单位", .type = char_type(10)},
            },
        .header_height = 20,
        .detail_height = 20,
        .summary_height = 20,
        .background = colours::pale_green,
        .detail_background_expression = list_stripes,
    };
    struct place {
        const char* column;
        const char* title;
        int x;
        int width;
    };
    const place places[] = {
        {"收费代码", "收费代码", 2, 72}, {"项目名称", "收费项目", 78, 178}, {"项目单位", "单位", 260, 60},
        {"数量", "数量", 324, 60},       {"价格", "收费价格", 388, 72},     {"合计", "合计", 464, 72},
    };
    for (const place& at : places)
        dw.objects.push_back(list_title(at.column, {at.x, 1, at.width, 18}, at.title));
    dw.objects.push_back(list_cell("收费代码", {2, 1, 72, 18}, 10));
    dw.objects.push_back(list_cell("项目名称", {78, 1, 178, 18}));
    dw.objects.push_back(list_cell("项目单位", {260, 1, 60, 18}));
    // Figures stand to the right, as in the price list, so that the amounts line up with the total.
    dw.objects.emplace_back(list_cell("数量", {324, 1, 60, 18}, 20)).align = alignment::right;
    object_definition& price = dw.objects.emplace_back(list_cell("价格", {388, 1, 72, 18}, 30));
    price.format = "#####.00";
    price.edit = edit_style::mask;
    price.mask = "#####.00";
    price.align = alignment::right;
    object_definition& amount =
        dw.objects.emplace_back(computed("合计", line_amount, {464, 1, 72, 18}, "#####.00"));
    amount.font.bold = true;
    amount.align = alignment::right;

    object_definition& total = dw.objects.emplace_back(
        computed("sum", "sum(" + line_amount + " for all)", {2, 1, 534, 18}, "#####.00"));
    total.band = band::summary;
    total.font.bold = true;
    total.text_colour = colours::yellow;
    total.background = colours::purple;
    total.align = alignment::right;
    return dw;
}

const data_object_registrar registration{"dw_shoufeimingxi", make_dw_shoufeimingxi};

} // namespace

} // namespace desk
