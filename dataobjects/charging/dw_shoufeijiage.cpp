// The price list: every charge item with its code, pinyin code, name, unit and price. Cashiers find
// items in it by the code or the pinyin code; it is read once and never written.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

data_object make_dw_shoufeijiage()
{
    data_object dw{
        .name = "dw_shoufeijiage",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select =
            "select 收费代码, 项目名称, 项目单位, 收费价格, GETPYCODE(项目名称) as 拼音代码 from 收费项目",
        .columns =
            {
                {.name = "收费代码", .type = char_type(10)},
                {.name = "项目名称", .type = char_type(30)},
                {.name = "项目单位", .type = char_type(10)},
                {.name = "收费价格", .type = decimal_type(4)},
                {.name = "拼音代码", .type = char_type(30)},
            },
        .header_height = 22,
        .detail_height = 20,
        .background = colours::pale_green,
        .detail_background_expression = list_stripes,
        .sort = "收费代码 a",
        .read_only = true,
    };
    struct place {
        const char* column;
        int x;
        int width;
        alignment align;
    };
    const place places[] = {
        {"收费代码", 2, 72, alignment::left},    {"拼音代码", 78, 72, alignment::left},
        {"项目名称", 154, 178, alignment::left}, {"项目单位", 336, 116, alignment::centre},
        {"收费价格", 456, 72, alignment::right},
    };
    for (const place& at : places)
        dw.objects.push_back(list_title(at.column, {at.x, 2, at.width, 18}));
    for (const place& at : places) {
        object_definition& cell = dw.objects.emplace_back(list_cell(at.column, {at.x, 1, at.width, 18}));
        cell.align = at.align;
    }
    dw.objects.back().format = "######.00";
    return dw;
}

const data_object_registrar registration{"dw_shoufeijiage", make_dw_shoufeijiage};

} // namespace

} // namespace desk
