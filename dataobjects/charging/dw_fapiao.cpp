// The header of the receipt being charged: serial and invoice number, payer, department, date and
// whether it is voided. Receipts are written by the rules of app/charging/receipt_store.h, never
// through this form, so that a void writes 作废 and nothing else.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

constexpr colour navy = rgb(0, 0, 128);

// Two rows of labels and fields, at the places that the header's grid gives them.
constexpr int first_row = 8;
// Objects here are 18 high, so this row ends at 38 + 18 = 56 and leaves 8 of the detail's 64 below
// it, as much as first_row leaves above.
constexpr int second_row = 38;

// The width of 71 leaves a gap of 5 before the field, which stands 76 to the right of its label:
// 631 + 71 = 702, and the field starts at 707.
object_definition label(const QString& column, const QString& text, int x, int y)
{
    return {.kind = object_kind::text,
            .name = column + "_t",
            .x = x,
            .y = y,
            .width = 71,
            .height = 18,
            .text = text};
}

// Works on its own copy, so the definition passed in stays as it was.
object_definition highlighted(object_definition text)
{
    text.text_colour = colours::yellow;
    text.background = navy;
    return text;
}

data_object make_dw_fapiao()
{
    // 发票编号 is unique in 发票记录, so the select finds one header at most. A new row starts as not
    // voided, in department "01", which create_database puts into every new database.
    data_object dw{
        .name = "dw_fapiao",
        .measure = measure::pixels,
        .select = "select 流水编号, 发票编号, 发生时间, 姓名, 收费人员, 作废, 科室 from 发票记录 where "
                  "发票编号 = ?1",
        .arguments = {{.name = "BH"}},
        .columns =
            {
                {.name = "流水编号", .type = long_type},
                {.name = "发票编号", .type = char_type(10)},
                {.name = "发生时间", .type = datetime_type, .initial_today = true},
                {.name = "姓名", .type = char_type(10)},
                {.name = "收费人员", .type = char_type(10)},
                {.name = "作废",
                 .type = char_type(1),
                 .initial = "0",
                 .codes = {{"正常", "0"}, {"作废", "1"}}},
                {.name = "科室", .type = char_type(2), .initial = "01"},
            },
        .detail_height = 64,
        .background = colours::pale_green,
    };
    // The reference points into dw.objects; each caller is done with it before the next object is
    // added, so it need not outlast the list's growth.
    auto field = [&](const QString& column, int x, int y, int width, int tab_order) -> object_definition& {
        object_definition& made = dw.objects.emplace_back(list_cell(column, {x, y, width, 18}, tab_order));
        made.border = border_style::box;
        return made;
    };
    dw.objects.push_back(highlighted(label("流水编号", "流水编号:", 0, first_row)));
    field("流水编号", 76, first_row, 129, 0).font.bold = true;
    // Fills the gap between the two numbers, 211 to 626, and stays empty unless 作废 is '1'.
    object_definition& voided =
        dw.objects.emplace_back(computed("tishi", "if( 作废 ='1','作废','')", {211, first_row, 415, 18}, ""));
    voided.font.bold = true;
    voided.text_colour = colours::red;
    voided.align = alignment::centre;
    dw.objects.push_back(highlighted(label("发票编号", "发票编号:", 631, first_row)));
    field("发票编号", 707, first_row, 129, 0).font.bold = true;

    dw.objects.push_back(label("姓名", "交费人员:", 0, second_row));
    // Ten characters, as the column holds; only this field and 科室 have a tab order other than 0.
    field("姓名", 76, second_row, 130, 10).edit_limit = 10;
    dw.objects.push_back(label("科室", "科室名称:", 211, second_row));
    // The limit of 2 is the length of the department code that the column stores.
    object_definition& department = field("科室", 287, second_row, 129, 20);
    department.edit = edit_style::child;
    department.child = department_names();
    department.edit_limit = 2;
    dw.objects.push_back(label("发生时间", "发生日期:", 421, second_row));
    // The column holds the time as well; the format shows only the day.
    field("发生时间", 497, second_row, 129, 0).format = "yyyy-mm-dd";
    dw.objects.push_back(label("作废", "作废票据:", 631, second_row));
    field("作废", 707, second_row, 129, 0).edit = edit_style::code_table;
    return dw;
}

const data_object_registrar registration{"dw_fapiao", make_dw_fapiao};

} // namespace

} // namespace desk
