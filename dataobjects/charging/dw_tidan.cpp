// The receipts of a period, charged and voided alike, from which the cashier recalls one.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

// One table of places makes both the titles and the cells, and a last pass sets the two columns
// that need more than the plain look.
data_object make_dw_tidan()
{
    // The arguments follow the order of the placeholders, d1 for ?1 and d2 for ?2. Both ends
    // count: a receipt stamped exactly at d2 is still listed.
    data_object dw{
        .name = "dw_tidan",
        .presentation = presentation::tabular,
        .select = "select 流水编号, 发票编号, 发生时间, 姓名, 科室, 收费人员, 作废 from 发票记录 "
                  "where 发生时间 >= ?1 and 发生时间 <= ?2",
        .arguments = {{.name = "d1", .kind = value_kind::datetime},
                      {.name = "d2", .kind = value_kind::datetime}},
        .columns =
            {
                {.name = "流水编号", .type = long_type},
                {.name = "发票编号", .type = char_type(10)},
                {.name = "发生时间", .type = datetime_type},
                {.name = "姓名", .type = char_type(10)},
                {.name = "科室", .type = char_type(2)},
                {.name = "收费人员", .type = char_type(10)},
                {.name = "作废", .type = char_type(1), .codes = {{"否", "0"}, {"是", "1"}}},
            },
        .header_height = 84,
        .detail_height = 76,
        .background = colours::pale_green,
        .detail_background_expression = list_stripes,
        .sort = "流水编号 a",
        .read_only = true,
    };
    struct place {
        const char* column;
        int x;
        int width;
    };
    // A column starts 22 or 23 units after the one before it ends: 流水编号 ends at 5 + 338 = 343 and
    // 发票编号 starts at 366. Widening one means moving those to its right.
    const place places[] = {{"流水编号", 5, 338}, {"发票编号", 366, 338}, {"发生时间", 727, 699},
                            {"姓名", 1449, 306},  {"科室", 1778, 567},    {"收费人员", 2368, 357},
                            {"作废", 2747, 183}};
    for (const place& at : places)
        dw.objects.push_back(list_title(at.column, {at.x, 8, at.width, 72}));
    for (const place& at : places)
        dw.objects.push_back(list_cell(at.column, {at.x, 4, at.width, 68}));
    // The titles are in dw.objects by now too; they are text objects, so the check of the kind
    // passes over them.
    for (object_definition& cell : dw.objects) {
        if (cell.kind != object_kind::column)
            continue;
        if (cell.name == "发生时间")
            cell.format = "YYYY-MM-DD HH:MM:SS";
        // The row holds only the two-character code of the department.
        if (cell.name == "科室")
            cell.child = department_names();
    }
    return dw;
}

const data_object_registrar registration{"dw_tidan", make_dw_tidan};

} // namespace

} // namespace desk
