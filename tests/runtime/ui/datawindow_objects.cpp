// The data objects of the desk that the data-window tests work on, registered by name.

#include "runtime/data/definition.h"

namespace vx::test {

namespace {

// The band is left at its default here; title() moves a label into the header. Coordinates are in
// the measure of the data object that takes the label in, so the same helper serves the forms and
// the lists in pixels.
object_definition label(const QString& name, const QString& words, int x, int y, int width, int height)
{
    return {.kind = object_kind::text,
            .name = name,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .text = words};
}

// The column's name is also the object's name and text, so handlers and tests find the field by
// its column. An order of 0 keeps the field out of the Tab sequence and from typed input.
object_definition field(const QString& column, int x, int y, int width, int height, int order)
{
    return {.kind = object_kind::column,
            .name = column,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .text = column,
            .border = border_style::lowered,
            .background = colours::white,
            .tab_order = order};
}

/// A list title: yellow on purple, raised, centred.
object_definition title(const QString& column, int x, int width)
{
    // The suffix _t sets the title apart from the cell of the same column, whose name is the bare
    // column: a click on 项目名称_t and one on 项目名称 can be told apart in the log.
    object_definition made = label(column + "_t", column, x, 0, width, 18);
    made.band = band::header;
    made.align = alignment::centre;
    made.border = border_style::raised;
    made.text_colour = colours::yellow;
    made.background = colours::purple;
    return made;
}

object_definition cell(const QString& column, int x, int width, int order)
{
    // Built as a field and then stripped of its frame and white ground: a transparent cell lets
    // the stripe or highlight of its row show through. Its height of 18 equals the detail_height
    // of the lists, so a cell fills its row.
    object_definition made = field(column, x, 0, width, 18, order);
    made.border = border_style::none;
    made.background = colours::transparent;
    return made;
}

/// A one-row entry form of the desk's kind, kept by the program alone.
data_object entry_form()
{
    object_definition amount = field("数量", 400, 116, 600, 76, 20);
    amount.format = "#####.00";
    object_definition day = field("日期", 400, 216, 600, 76, 30);
    day.edit = edit_style::mask;
    day.mask = "YYYY-MM-DD";
    day.format = "yyyy-mm-dd";
    object_definition locked = field("代码", 400, 316, 600, 76, 40);
    // Evaluated against the row itself: with 锁 as the name it gives 1 and the code is protected,
    // with another name 0 and the code can be typed.
    locked.protect_expression = "if(名称 = '锁', 1, 0)";
    // There is no select, so rows come from insert_row() and values from typing or set_item(). 备注
    // has order 0 and takes no typing, which leaves it to set_item().
    return {
        .name = "dwt_entry",
        .columns = {{"名称", char_type(10)},
                    {"数量", decimal_type(2)},
                    {"日期", date_type},
                    {"代码", char_type(4)},
                    {"备注", char_type(20)}},
        .detail_height = 420,
        .objects = {label("名称_t", "名称:", 18, 20, 329, 72), field("名称", 400, 16, 600, 76, 10),
                    label("数量_t", "数量:", 18, 120, 329, 72), amount,
                    label("日期_t", "日期:", 18, 220, 329, 72), day,
                    label("代码_t", "代码:", 18, 320, 329, 72), locked, field("备注", 1100, 16, 600, 76, 0)},
        .background = colours::pale_green,
    };
}

data_object operator_list()
{
    // The columns stand in the order of the select list. 口令 and 权限 are read but have no object, so
    // they are not shown.
    return {
        .name = "dwt_operators",
        .presentation = presentation::tabular,
        .select = "SELECT 编号, 收费人员, 口令, 权限 FROM 操作人员",
        .columns = {{"编号", char_type(2)},
                    {"收费人员", char_type(10)},
                    {"口令", char_type(10)},
                    {"权限", char_type(10)}},
        .detail_height = 80,
        .objects = {field("编号", 9, 4, 146, 72, 0), field("收费人员", 165, 4, 352, 72, 0)},
    };
}

/// The sign-in form; `typed` lets the operator field take typed text.
data_object login_form(const QString& name, bool typed)
{
    object_definition who = field("xingming", 366, 32, 585, 76, 10);
    who.edit = edit_style::child;
    // The field stores the 编号 of the chosen operator and shows the 收费人员 of the same row. Both
    // names, and the data object's, must match those in operator_list().
    who.child = child_list{.data_object = "dwt_operators",
                           .data_column = "编号",
                           .display_column = "收费人员",
                           .allow_edit = typed};
    object_definition password = field("kouling", 366, 180, 585, 76, 20);
    password.password = true;
    password.edit_limit = 10;
    password.format = "*********";
    return {
        .name = name,
        .columns = {{"xingming", char_type(10)}, {"kouling", char_type(10)}},
        .detail_height = 300,
        .objects = {label("bianhao_t", "职员姓名:", 18, 36, 329, 72), who,
                    label("kouling_t", "职员口令:", 18, 184, 329, 72), password},
        .background = colours::pale_green,
    };
}

/// A settlement's way and a void flag: radio buttons and a check box.
data_object choice_form()
{
    object_definition way = field("方式", 400, 16, 600, 150, 10);
    way.edit = edit_style::radio_buttons;
    // The codes pair a shown text with the stored value: numbers here, since 方式 is a long, and
    // texts for 作废 below, which is a one-character column.
    way.codes = {{"按时间结帐", 1}, {"按编号结帐", 2}};
    object_definition voided = field("作废", 400, 200, 600, 76, 20);
    voided.edit = edit_style::check_box;
    voided.codes = {{"作废", "1"}, {"正常", "0"}};
    return {
        .name = "dwt_choices",
        .columns = {{"方式", long_type}, {"作废", char_type(1)}},
        .detail_height = 300,
        .objects = {way, voided},
        .background = colours::pale_green,
    };
}

// getrow() counts from 1: row 2 gives mod 0 and the coloured ground, row 3 gives 1 and white. It
// is defined before registrations, as objects of one file are initialised in the order they stand,
// and a builder that uses it must find it set.
const QString stripes = "if(mod(getrow(), 2) = 0, rgb(250, 200, 120), rgb(255, 255, 255))";

data_object price_list()
{
    object_definition price = cell("收费价格", 328, 72, 0);
    price.format = "######.00";
    price.align = alignment::right;
    return {
        .name = "dwt_prices",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "SELECT 收费代码, 项目名称, 项目单位, 收费价格 FROM 收费项目 ORDER BY 收费代码",
        .columns = {{"收费代码", char_type(10)},
                    {"项目名称", char_type(30)},
                    {"项目单位", char_type(10)},
                    {"收费价格", decimal_type(4)}},
        .header_height = 20,
        .detail_height = 18,
        .objects = {title("收费代码", 2, 72), title("项目名称", 78, 172), title("项目单位", 254, 70),
                    title("收费价格", 328, 72), cell("收费代码", 2, 72, 0), cell("项目名称", 78, 172, 0),
                    cell("项目单位", 254, 70, 0), price},
        .detail_background_expression = stripes,
        .read_only = true,
    };
}

data_object line_list()
{
    object_definition price = cell("价格", 310, 70, 30);
    // The constant 1 protects the price in every row, although it has a tab order, so Tab passes
    // from the quantity to the next line.
    price.protect_expression = "1";
    object_definition amount{.kind = object_kind::compute,
                             .name = "合计",
                             .x = 384,
                             .width = 80,
                             .height = 18,
                             .text = "数量 * 价格",
                             .format = "#####.00",
                             .align = alignment::right};
    object_definition total{.kind = object_kind::compute,
                            .name = "sum",
                            .band = band::summary,
                            .x = 384,
                            .width = 80,
                            .height = 18,
                            .text = "sum(数量 * 价格 for all)",
                            .format = "#####.00",
                            .align = alignment::right};
    // retrieve() is given the value for ?1 as its one argument, declared below as bh. id and 发票编号
    // are read without being shown; id is marked as the key, and the columns carry their database
    // names for writing back to update_table.
    return {
        .name = "dwt_lines",
        .presentation = presentation::grid,
        .measure = measure::pixels,
        .select = "SELECT id, 发票编号, 收费代码, 项目名称, 数量, 价格 FROM 收费记录 WHERE 发票编号 = ?1 "
                  "ORDER BY id",
        .arguments = {{"bh", value_kind::text}},
        .columns = {{.name = "id", .type = long_type, .database_name = "收费记录.id", .key = true},
                    {"发票编号", char_type(10), "收费记录.发票编号"},
                    {"收费代码", char_type(10), "收费记录.收费代码"},
                    {"项目名称", char_type(30), "收费记录.项目名称"},
                    {"数量", decimal_type(2), "收费记录.数量"},
                    {"价格", decimal_type(2), "收费记录.价格"}},
        .update_table = "收费记录",
        .header_height = 20,
        .detail_height = 18,
        .summary_height = 18,
        .objects = {title("收费代码", 2, 80), title("项目名称", 84, 150), title("数量", 236, 72),
                    title("价格", 310, 70), title("合计", 384, 80), cell("收费代码", 2, 80, 10),
                    cell("项目名称", 84, 150, 0), cell("数量", 236, 72, 20), price, amount, total},
        .detail_background_expression = stripes,
    };
}

/// As many rows as a year of receipts, read from the database itself.
data_object long_list()
{
    object_definition row_label{.kind = object_kind::compute,
                                .name = "label",
                                .x = 2,
                                .width = 100,
                                .height = 18,
                                .text = "'行' + string(getrow())"};
    // The recursion starts at 1 and adds a row while i is below 100000, so the last row is 100000
    // and no table is needed.
    return {
        .name = "dwt_numbers",
        .presentation = presentation::tabular,
        .measure = measure::pixels,
        .select = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) SELECT i "
                  "FROM n",
        .columns = {{"i", long_type}},
        .header_height = 20,
        .detail_height = 18,
        .footer_height = 24,
        .objects = {title("i", 2, 100),
                    row_label,
                    cell("i", 110, 80, 0),
                    {.kind = object_kind::button,
                     .name = "b_2",
                     .band = band::footer,
                     .x = 2,
                     .y = 2,
                     .width = 80,
                     .height = 20,
                     .text = "下页"}},
        .detail_background_expression = stripes,
    };
}

// Each key repeats the name inside the data object it builds. The two sign-in forms go through
// lambdas, as login_form() takes arguments and the registrar is given a function without them.
const data_object_registrar registrations[] = {
    {"dwt_entry", entry_form},
    {"dwt_choices", choice_form},
    {"dwt_operators", operator_list},
    {"dwt_login", [] { return login_form("dwt_login", false); }},
    {"dwt_login_typed", [] { return login_form("dwt_login_typed", true); }},
    {"dwt_prices", price_list},
    {"dwt_lines", line_list},
    {"dwt_numbers", long_list},
};

} // namespace

} // namespace vx::test
