// The three lists of a receipt's lines that the printed receipt nests: names with amounts below them
// (dw_rp1), names with price, quantity and amount (dw_rp2), and names alone (dw_rp3). A name prints as
// the item's, read with the line, so that a print does not read the whole price list for its few lines;
// long names wrap, and their line grows where the list may grow (dw_rp2, dw_rp3) or is set tighter where
// it may not (dw_rp1).

#include "app/common/desk.h"
#include "database/line_amount.h"
#include "dataobjects/charging/receipt_look.h"

namespace desk {

namespace {

// A line whose item is unknown prints its code; the books keep every item that a line names.
const QString item_name_column = "coalesce(收费项目.项目名称, 收费记录.收费代码) as 项目名称";
const QString lines_of_receipt = " from 收费记录 left join 收费项目 on 收费项目.收费代码 = 收费记录.收费代码 "
                                 "where 收费记录.发票编号 = ?1 order by 收费记录.id";

object_definition item_name(rect place)
{
    object_definition name = printed("项目名称", place);
    name.grows = true;
    return name;
}

data_object line_report(const QString& name, const QString& columns, int height)
{
    return {
        .name = name,
        .select = "select " + item_name_column + columns + lines_of_receipt,
        .arguments = {{.name = "bh"}},
        .detail_height = height,
    };
}

const column_definition name_column{.name = "项目名称", .type = char_type(30)};
const column_definition amount_column{.name = "金额", .type = decimal_type(2)};

// Each line prints its amount as the receipt adds it up.
QString line_amount_column()
{
    return ", " + books::in_yuan(books::line_fen()) + " as 金额";
}

data_object make_dw_rp1()
{
    data_object dw = line_report("dw_rp1", line_amount_column(), 120);
    dw.columns = {name_column, amount_column};
    // Every line keeps its 120 units: a long name is set tighter within the room above its amount.
    dw.objects = {item_name({5, 4, 576, 52}), printed("金额", {5, 64, 576, 52}, "####.00")};
    return dw;
}

data_object make_dw_rp2()
{
    data_object dw = line_report("dw_rp2", ", 价格, 数量" + line_amount_column(), 80);
    dw.columns = {name_column,
                  {.name = "价格", .type = decimal_type(2)},
                  {.name = "数量", .type = decimal_type(2)},
                  amount_column};
    dw.detail_autosize = true;
    dw.objects = {item_name({9, 8, 549, 64}), printed("价格", {567, 8, 261, 64}, "####.00"),
                  printed("数量", {837, 8, 169, 64}), printed("金额", {1015, 8, 293, 64}, "####.00")};
    return dw;
}

data_object make_dw_rp3()
{
    data_object dw = line_report("dw_rp3", "", 64);
    dw.columns = {name_column};
    dw.detail_autosize = true;
    dw.objects = {item_name({9, 0, 407, 64})};
    return dw;
}

const data_object_registrar rp1_registration{"dw_rp1", make_dw_rp1};
const data_object_registrar rp2_registration{"dw_rp2", make_dw_rp2};
const data_object_registrar rp3_registration{"dw_rp3", make_dw_rp3};

} // namespace

} // namespace desk
