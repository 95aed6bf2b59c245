// The browser's two lists of the receipts of a period, charged (dw_shoufeiqingkuang) and voided
// (dw_zuofeijilu), each with its amounts and their total. They differ only in the receipts they keep
// and in how they show the amounts.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

data_object receipt_list(const QString& name, const QString& voided, const QString& amount_format,
                         const QString& total_format)
{
    data_object dw{
        .name = name,
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "select 流水编号, 发票编号, 发生时间, 姓名, 收费人员, 作废, 科室, " + receipt_amount() +
                  " as 单据金额 from 发票记录 where 发生时间 >= ?1 and 发生时间 <= ?2 and 作废 = '" + voided +
                  "' order by 流水编号",
        .arguments = {{.name = "D1", .kind = value_kind::datetime},
                      {.name = "D2", .kind = value_kind::datetime}},
        .columns =
            {
                {.name = "流水编号", .type = long_type},
                {.name = "发票编号", .type = char_type(10)},
                {.name = "发生时间", .type = datetime_type},
                {.name = "姓名", .type = char_type(10)},
                {.name = "收费人员", .type = char_type(10)},
                {.name = "作废", .type = char_type(1), .codes = {{"否", "0"}, {"是", "1"}}},
                {.name = "科室", .type = char_type(2)},
                {.name = "单据金额", .type = decimal_type(2)},
            },
        .header_height = 22,
        .detail_height = 20,
        .summary_height = 22,
        .background = colours::pale_green,
        .detail_background_expression = list_stripes,
        .read_only = true,
    };
    struct place {
        const char* column;
        int x;
        int width;
    };
    // The columns fit the sheet at the frame's first size, so the layout gives them width rather than
    // taking it; 发生时间 keeps air beside its 152 pixels of date-time.
    const place places[] = {{"流水编号", 2, 72}, {"发票编号", 78, 80},  {"发生时间", 162, 160},
                            {"姓名", 326, 82},   {"收费人员", 412, 82}, {"作废", 498, 40},
                            {"科室", 542, 100},  {"单据金额", 646, 80}};
    for (const place& at : places)
        dw.objects.push_back(list_title(at.column, {at.x, 2, at.width, 18}));
    for (const place& at : places) {
        object_definition& cell = dw.objects.emplace_back(list_cell(at.column, {at.x, 1, at.width, 18}));
        if (cell.name == "发生时间")
            cell.format = "YYYY-MM-DD HH:MM:SS";
        if (cell.name == "科室")
            cell.child = department_names();
        if (cell.name == "单据金额") {
            cell.format = amount_format;
            cell.align = alignment::right;
        }
    }
    object_definition label{.kind = object_kind::text,
                            .name = "汇总",
                            .band = band::summary,
                            .x = 2,
                            .y = 2,
                            .width = 72,
                            .height = 18,
                            .text = "汇总",
                            .align = alignment::centre};
    object_definition total = computed("汇总合计", "sum(单据金额 for all)", {78, 2, 648, 18}, total_format);
    total.band = band::summary;
    total.align = alignment::right;
    dw.objects.push_back(label);
    dw.objects.push_back(total);
    return dw;
}

const data_object_registrar charged_registration{
    "dw_shoufeiqingkuang", [] { return receipt_list("dw_shoufeiqingkuang", "0", "#####.00", ""); }};
const data_object_registrar voided_registration{
    "dw_zuofeijilu", [] { return receipt_list("dw_zuofeijilu", "1", "######.00", "[general]"); }};

} // namespace

} // namespace desk
