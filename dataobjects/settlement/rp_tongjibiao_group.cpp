// rp_tongjibiao_group: the printed settlement report of a period on 230 × 277 mm: the title, the period,
// the invoice numbers and the voided receipts on top of every page, a ruled table of the charge items
// and prices, the total once after the last row, and who filled it in, when, and the page at the foot
// of every page. The caller sets the title and the count of voided receipts (t_6) before printing.

#include "app/common/desk.h"
#include "dataobjects/settlement/period_statistics.h"
#include "runtime/data/definition.h"

namespace desk {

namespace {

font song(int points, bool bold = false)
{
    return {.points = points, .bold = bold};
}

object_definition text(const QString& name, band where, rect place, const QString& words, font face,
                       alignment align = alignment::centre)
{
    return {.kind = object_kind::text,
            .name = name,
            .band = where,
            .x = place.x,
            .y = place.y,
            .width = place.width,
            .height = place.height,
            .text = words,
            .font = face,
            .align = align,
            .text_colour = colours::black};
}

object_definition computed(const QString& name, band where, rect place, const QString& expression, font face,
                           alignment align = alignment::left, const QString& format = {})
{
    object_definition field = text(name, where, place, expression, face, align);
    field.kind = object_kind::compute;
    field.format = format;
    return field;
}

object_definition column(const QString& name, const QString& shown, rect place, alignment align)
{
    object_definition field = text(name, band::detail, place, shown, {.points = 12, .face = "Arial"}, align);
    field.kind = object_kind::column;
    return field;
}

object_definition ruling(const QString& name, band where, int x, int y, int x2, int y2)
{
    return {.kind = object_kind::line,
            .name = name,
            .band = where,
            .x = x,
            .y = y,
            .x2 = x2,
            .y2 = y2,
            .text_colour = colours::black,
            .pen_width = 5};
}

// The table's left edge, its column separators and its right edge.
constexpr int left_edge = 9;
constexpr int separators[] = {1102, 1879, 2491, 3095};
constexpr int right_edge = 3739;
constexpr int full_width = 3744;

data_object make_rp_tongjibiao_group()
{
    data_object report{
        .name = "rp_tongjibiao_group",
        .select = "SELECT 收费代码, " + period_quantity + " AS 数量, 价格, " + period_amount + " AS 金额 " +
                  period_lines + " ORDER BY 收费代码, 价格",
        .arguments = {{"D1", value_kind::datetime},
                      {"D2", value_kind::datetime},
                      {"N1", value_kind::text},
                      {"N2", value_kind::text},
                      {"TBR", value_kind::text}},
        .columns = {{"收费代码", char_type(10)},
                    {"数量", decimal_type(2)},
                    {"价格", decimal_type(2)},
                    {"金额", decimal_type(2)}},
        .header_height = 344,
        .detail_height = 84,
        .summary_height = 84,
        .footer_height = 120,
        .print = {.orientation = print_definition::orientation::portrait,
                  .paper = 256,
                  .custom_width_mm = 230,
                  .custom_length_mm = 277,
                  .margin_left = 110,
                  .margin_right = 110,
                  .margin_top = 96,
                  .margin_bottom = 96,
                  .document_name = "结帐报表"},
    };
    const child_list names{
        .data_object = "dw_listshoufeixiangmu", .data_column = "收费代码", .display_column = "项目名称"};
    const child_list units{
        .data_object = "dw_listshoufeixiangmu", .data_column = "收费代码", .display_column = "项目单位"};
    object_definition name = column("收费代码", "收费代码", {23, 0, 1065, 76}, alignment::left);
    name.child = names;
    object_definition unit = column("收费代码_1", "收费代码", {1120, 0, 750, 76}, alignment::left);
    unit.child = units;
    // Each amount to the fen, as the grid shows it, so that a line reads the same on screen and paper.
    object_definition amount = computed("compute_1", band::detail, {3113, 0, 608, 76}, "金额",
                                        {.points = 12, .face = "Arial"}, alignment::right, "0.00");
    object_definition filled_in_by = text("t_5", band::footer, {27, 8, 736, 68}, "填报人:", song(11));
    filled_in_by.text_expression = "'填报人:' + TBR";

    report.objects = {
        text("title", band::header, {9, 8, 3707, 108}, "", song(18, true)),
        computed("compute_4", band::header, {23, 164, 1778, 60},
                 "'统计时间:' + string(D1, 'YYYY-MM-DD HH:MM:SS') + '至' + string(D2, 'YYYY-MM-DD HH:MM:SS')",
                 song(11)),
        computed("compute_7", band::header, {1943, 164, 1138, 68}, "'发票编号:' + N1 + '-' + N2", song(11)),
        text("t_6", band::header, {3191, 164, 530, 68}, "作废票数:", song(11)),
        text("疫苗名称_t", band::header, {23, 260, 1065, 72}, "收费项目", song(12)),
        text("疫苗规格_t", band::header, {1120, 260, 750, 72}, "项目单位", song(12)),
        text("外部数量_t", band::header, {1893, 260, 585, 72}, "数量", song(12)),
        text("零售价格_t", band::header, {2505, 260, 576, 72}, "收费价格", song(12)),
        text("外部金额_t", band::header, {3113, 260, 608, 72}, "金额", song(12)),
        ruling("l_1", band::header, left_edge, 244, full_width, 244),
        ruling("l_2", band::header, left_edge, 340, full_width, 340),
        ruling("l_3", band::header, left_edge, 244, left_edge, 340),
        ruling("l_22", band::header, right_edge, 244, right_edge, 340),
        name,
        unit,
        column("数量", "数量", {1893, 0, 585, 76}, alignment::right),
        column("价格", "价格", {2505, 0, 576, 76}, alignment::right),
        amount,
        ruling("l_4", band::detail, left_edge, 0, left_edge, 84),
        ruling("l_23", band::detail, right_edge, 0, right_edge, 84),
        ruling("l_21", band::detail, left_edge, 80, full_width, 80),
        computed("compute_2", band::summary, {37, 4, 859, 68},
                 "'合计金额:' + string(sum(金额 for all), '0.00') + '元'", {.points = 12, .face = "Arial"}),
        ruling("l_24", band::summary, left_edge, 0, left_edge, 80),
        ruling("l_34", band::summary, right_edge, 0, right_edge, 80),
        ruling("l_32", band::summary, left_edge, 80, full_width, 80),
        filled_in_by,
        computed("date_1", band::footer, {1518, 8, 1070, 68}, "today()", song(11), alignment::left,
                 "填报日期:YYYY-MM-DD HH:MM:SS"),
        computed("page_1", band::footer, {3022, 8, 599, 68}, "'第:' + page() + '/' + pagecount() + '页'",
                 song(11), alignment::right),
    };
    const char* const header_separators[] = {"l_6", "l_7", "l_10", "l_11"};
    const char* const detail_separators[] = {"l_5", "l_8", "l_9", "l_12"};
    for (int i = 0; i < 4; ++i) {
        report.objects.push_back(
            ruling(header_separators[i], band::header, separators[i], 244, separators[i], 344));
        report.objects.push_back(
            ruling(detail_separators[i], band::detail, separators[i], 0, separators[i], 84));
    }
    return report;
}

const data_object_registrar registration{"rp_tongjibiao_group", make_rp_tongjibiao_group};

} // namespace

} // namespace desk
