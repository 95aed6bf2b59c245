// Sends any lines to a data store of three rows, whose columns and objects are of every kind: a line
// that starts with "m" is modified, one with "d" described; after each, every object shows every row.

#include "fuzz_text.h"
#include "runtime/data/data_store.h"

#include <QStringList>

namespace {

// Builds the definition that each input starts from: five typed columns, and text, column, compute
// and line objects to display them.
vx::data_object definition()
{
    vx::data_object made{
        .name = "fuzzed",
        .presentation = vx::presentation::grid,
        .columns =
            {
                {"代码", vx::char_type(10), "项目.代码", true},
                {"名称", vx::char_type(30), "项目.名称"},
                {"价格", vx::decimal_type(2, 10), "项目.价格"},
                {"数量", vx::long_type, "项目.数量"},
                {"日期", vx::datetime_type, "项目.日期"},
            },
        .update_table = "项目",
        .header_height = 80,
        .detail_height = 80,
    };
    // The column 数量 has no object of its own; it is reached through 合计, which multiplies it by 价格.
    made.objects = {
        {.kind = vx::object_kind::text, .name = "名称_t", .band = vx::band::header, .text = "名称"},
        {.kind = vx::object_kind::column, .name = "代码", .text = "代码", .tab_order = 10},
        {.kind = vx::object_kind::column,
         .name = "名称",
         .text = "名称",
         .format = "@@@-@@",
         .tab_order = 20},
        {.kind = vx::object_kind::column, .name = "价格", .text = "价格", .format = "#####.00"},
        {.kind = vx::object_kind::column, .name = "日期", .text = "日期", .format = "yyyy-mm-dd hh:mm"},
        {.kind = vx::object_kind::compute, .name = "合计", .text = "价格 * 数量", .format = "#,##0.00"},
        {.kind = vx::object_kind::line, .name = "线", .x2 = 100},
    };
    return made;
}

} // namespace

// Runs one input against a store of its own, so that changes made by one input cannot reach the
// next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vx::data_store store;
    store.set_definition(definition());
    // The rows differ on purpose in their values: 数量 runs -1, 0, 1, 价格 grows from 12.50 to 37.50,
    // and row 2 has a null 名称. The product in 合计 is thus negative, zero and positive in turn.
    for (int row = 1; row <= 3; ++row) {
        (void)store.insert_row();
        (void)store.set_item(row, u"代码", QString("X%1").arg(row));
        (void)store.set_item(row, u"名称", row == 2 ? vx::value() : vx::value("张三 100% O'Brien"));
        (void)store.set_item(row, u"价格", vx::decimal::from_units(1250 * row, 2));
        (void)store.set_item(row, u"数量", row - 2);
    }
    // The lines work on the same store in order, so a later one meets whatever the earlier ones
    // modified.
    for (const QString& line : fuzz::text_of(data, size).split(u'\n')) {
        // The first letter picks the call and is cut off; a line with any other start, or an empty
        // one, goes straight to the display below.
        if (line.startsWith(u'm'))
            (void)store.modify(line.mid(1));
        else if (line.startsWith(u'd'))
            (void)store.describe(line.mid(1));
        // Objects and row count are taken from the store again after each line, so that a modified
        // definition is the one displayed.
        for (const vx::object_definition& object : store.definition().objects)
            for (int row = 1; row <= store.row_count(); ++row)
                (void)store.display_text(row, object);
    }
    return 0;
}
