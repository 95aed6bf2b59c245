// The printed receipt: the receipt's data placed onto the pre-printed invoice form, whose parts (the
// stub on the left, a narrow strip, the main receipt and three counterfoils on the right) each get
// their fields. The picture of the blank form lies under everything but is not printed.

#include "app/common/desk.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

// The object's text names the data object to nest, here one of the line reports. The receipt's own
// argument bh is handed on as the report's single argument, which its query compares with
// 收费记录.发票编号, so the lines belong to the same receipt as the row around them.
object_definition nested(const QString& name, const QString& report, rect place)
{
    return {.kind = object_kind::report,
            .name = name,
            .x = place.x,
            .y = place.y,
            .width = place.width,
            .height = place.height,
            .text = report,
            .arguments = {"bh"}};
}

// Only the name differs between the copies: list_cell has already put 科室 into the text, which
// keeps each copy on that column.
object_definition department(const QString& name, rect place)
{
    object_definition field = printed("科室", place);
    field.name = name;
    field.child = department_names();
    return field;
}

// Lets one column stand on the form several times under distinct names. The field is a copy, and
// its text is left alone: a printed 金额 renamed to 金额_1 still reads the column 金额.
object_definition named(object_definition field, const QString& name)
{
    field.name = name;
    return field;
}

// The day of printing, which may be later than the receipt's 发生时间. The font is set here because
// computed() leaves it at its default, while the fields around it are in 10 point.
object_definition printing_date(const QString& name, rect place)
{
    object_definition date = computed(name, "today()", place, "yyyy-mm-dd");
    date.font.points = 10;
    return date;
}

data_object make_rp_piaoju()
{
    // One row is one receipt, and its detail band is as high as the picture of the form, 1816, so
    // the row covers the whole form.
    data_object rp{
        .name = "rp_piaoju",
        .select = "select 流水编号, 发生时间, 姓名, 收费人员, 作废, 科室, " + receipt_amount() +
                  " as 金额 from 发票记录 where 发票编号 = ?1",
        .arguments = {{.name = "bh"}},
        .columns =
            {
                {.name = "流水编号", .type = long_type},
                {.name = "发生时间", .type = datetime_type},
                {.name = "姓名", .type = char_type(10)},
                {.name = "收费人员", .type = char_type(10)},
                {.name = "作废", .type = char_type(1)},
                {.name = "科室", .type = char_type(2)},
                {.name = "金额", .type = decimal_type(2)},
            },
        .detail_height = 1816,
        .print = {.orientation = print_definition::orientation::portrait,
                  .paper = 256,
                  .custom_width_mm = 280,
                  .custom_length_mm = 118,
                  .document_name = "票据"},
    };
    object_definition form{.kind = object_kind::picture,
                           .name = "p_1",
                           .width = 4869,
                           .height = 1816,
                           .text = "票据.jpg",
                           .visible = false};
    // Starts without text and is bound to no column, so the query does not fill it. It ends at
    // 2030 + 727 = 2757, left of the total in figures at 2843.
    object_definition in_words{.kind = object_kind::text,
                               .name = "heji2",
                               .x = 2030,
                               .y = 1572,
                               .width = 727,
                               .height = 60,
                               .font = {.points = 10}};
    // Places are measured from the corner of the whole form, not of its part, so moving a part
    // means shifting each of its fields. The number in a name does not tell the part: 收费人员_2 is on
    // the stub, 收费人员_1 on the strip, and 收费人员 and 收费人员_3 on the receipt. A new copy needs a name
    // not yet taken.
    rp.objects = {
        form,
        // The stub.
        nested("dw_1", "dw_rp1", {274, 648, 581, 136}),
        printed("金额", {434, 1604, 416, 56}, "####.00"),
        printed("流水编号", {421, 1692, 192, 64}),
        named(printed("收费人员", {741, 1692, 178, 64}), "收费人员_2"),
        // The strip.
        named(printed("姓名", {1275, 404, 197, 60}), "姓名_1"),
        named(printed("流水编号", {1221, 1692, 192, 64}), "流水编号_1"),
        named(printed("收费人员", {1536, 1692, 178, 64}), "收费人员_1"),
        // The receipt.
        printed("姓名", {1961, 404, 197, 64}),
        printed("发生时间", {2272, 404, 320, 64}, "yyyy-mm-dd"),
        nested("dw_2", "dw_rp2", {1874, 572, 1312, 204}),
        in_words,
        named(printed("金额", {2843, 1572, 325, 60}, "####.00"), "金额_1"),
        named(printed("流水编号", {2034, 1692, 329, 64}), "流水编号_2"),
        printed("收费人员", {2510, 1692, 279, 64}),
        named(printed("收费人员", {2926, 1692, 279, 64}), "收费人员_3"),
        // The three counterfoils.
        department("科室", {3319, 504, 379, 64}),
        nested("dw_3", "dw_rp3", {3301, 1052, 416, 136}),
        named(printed("金额", {3319, 1340, 338, 60}, "####.00"), "金额_2"),
        printing_date("date_1", {3319, 1624, 320, 68}),
        department("科室_1", {3803, 504, 379, 64}),
        nested("dw_4", "dw_rp3", {3790, 1052, 434, 136}),
        named(printed("金额", {3803, 1340, 338, 60}, "####.00"), "金额_3"),
        printing_date("compute_1", {3799, 1624, 320, 68}),
        department("科室_2", {4293, 504, 379, 64}),
        nested("dw_5", "dw_rp3", {4256, 1056, 453, 136}),
        named(printed("金额", {4265, 1340, 338, 60}, "####.00"), "金额_4"),
        printing_date("compute_2", {4274, 1620, 320, 68}),
    };
    return rp;
}

// The key repeats the data object's own name; change both together.
const data_object_registrar registration{"rp_piaoju", make_rp_piaoju};

} // namespace

} // namespace desk
