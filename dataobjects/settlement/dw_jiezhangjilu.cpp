// dw_jiezhangjilu: the list of past settlements of one kind, by flag, whose deletions a save writes.

#include "app/common/desk.h"
#include "dataobjects/common/list_look.h"
#include "runtime/data/definition.h"

namespace desk {

namespace {

struct shown_field {
    const char* name;
    int width;
    const char* format;
    alignment align;
};

// In pixels: 宋体 at 12 points is 8 wide for a digit and 16 for Han.
constexpr shown_field fields[] = {
    {"开始时间", 155, "yyyy-mm-dd hh:mm:ss", alignment::left},
    {"截止时间", 155, "yyyy-mm-dd hh:mm:ss", alignment::left},
    {"开始票号", 84, "", alignment::left},
    {"截止票号", 84, "", alignment::left},
    {"结帐人员", 84, "", alignment::left},
    {"结帐金额", 108, "##########.00", alignment::right},
    {"结帐标志", 116, "", alignment::left},
};

const char* const flag_in_words = "if(len(标志)=8, left(标志,4)+'年'+mid(标志,5,2)+'月'+mid(标志,7,2)+'日', "
                                  "if(len(标志)=6, left(标志,4)+'年'+mid(标志,5,2)+'月', left(标志,4)+'年'))";

data_object make_dw_jiezhangjilu()
{
    data_object list{
        .name = "dw_jiezhangjilu",
        .presentation = presentation::grid,
        .measure = measure::pixels,
        .select =
            "SELECT 结帐时间, 开始时间, 截止时间, 开始票号, 截止票号, 结帐人员, 结帐金额, 标志 FROM 结帐记录 "
            "WHERE 标志 >= ?1 AND 标志 <= ?2 AND LENGTH(标志) = ?3 ORDER BY 标志",
        .arguments = {{"B1", value_kind::text}, {"B2", value_kind::text}, {"LEN", value_kind::integer}},
        .columns =
            {{.name = "结帐时间", .type = datetime_type, .database_name = "结帐记录.结帐时间", .key = true},
             {"开始时间", datetime_type, "结帐记录.开始时间"},
             {"截止时间", datetime_type, "结帐记录.截止时间"},
             {"开始票号", char_type(10)},
             {"截止票号", char_type(10)},
             {"结帐人员", char_type(10), "结帐记录.结帐人员"},
             {"结帐金额", decimal_type(2), "结帐记录.结帐金额"},
             {"标志", char_type(15), "结帐记录.标志"}},
        .update_table = "结帐记录",
        .header_height = 21,
        .detail_height = 21,
        .detail_background_expression = list_stripes,
        .read_only = true,
    };
    int x = 1;
    for (const shown_field& field : fields) {
        const QString name = field.name;
        list.objects.push_back(list_title(name, {x, 1, field.width, 18}));
        const bool computed = name == "结帐标志";
        list.objects.push_back({.kind = computed ? object_kind::compute : object_kind::column,
                                .name = name,
                                .band = band::detail,
                                .x = x,
                                .y = 1,
                                .width = field.width,
                                .height = 18,
                                .text = computed ? QString(flag_in_words) : name,
                                .format = field.format,
                                .align = field.align,
                                .background_expression = list_stripes});
        x += field.width + 8;
    }
    return list;
}

const data_object_registrar registration{"dw_jiezhangjilu", make_dw_jiezhangjilu};

} // namespace

} // namespace desk
