// The register of received books of invoice numbers, one row of 发票使用情况 per book.

#include "dataobjects/common/list_look.h"

namespace desk {

namespace {

/// Dates and numbers of a book can be changed only while it is new.
const QString new_book_only = "if(状态='新票',0,1)";

vx::data_object make_dw_fapiaoshiyongqingkuang()
{
    using vx::edit_style;
    const std::vector<vx::code> states = {
        {"新票", "新票"}, {"使用中", "使用中"}, {"使用完毕", "使用完毕"}, {"停止使用", "停止使用"}};
    const vx::font system{.face = "System"};

    vx::data_object dw{
        .name = "dw_fapiaoshiyongqingkuang",
        .presentation = vx::presentation::tabular,
        .measure = vx::measure::pixels,
        .select = "SELECT 领票时间, 起始编号, 截止编号, 状态, 当前票号, 备注 FROM 发票使用情况",
        .columns =
            {
                {"领票时间", vx::datetime_type, "发票使用情况.领票时间", true, {}, true},
                {"起始编号", vx::char_type(10), "发票使用情况.起始编号"},
                {"截止编号", vx::char_type(10), "发票使用情况.截止编号"},
                // Charging changes these two beside the register: a row is written only where they
                // are still as read (see app/masterdata/batch_register_rules.h).
                {"状态", vx::char_type(10), "发票使用情况.状态", true, "新票", false, states},
                {"当前票号", vx::char_type(10), "发票使用情况.当前票号", true},
                {"备注", vx::char_type(32766), "发票使用情况.备注"},
            },
        .update_table = "发票使用情况",
        .header_height = 24,
        .detail_height = 23,
        .background = vx::colours::pale_green,
        .detail_background_expression = list_stripes,
    };
    dw.objects = {
        list_title("领票时间", {3, 3, 156, 18}, {}, system),
        list_title("起始编号", {165, 3, 84, 18}, {}, system),
        list_title("截止编号", {256, 3, 84, 18}, {}, system),
        list_title("状态", {345, 3, 88, 18}, {}, system),
        list_title("备注", {437, 3, 88, 18}),
    };
    auto cell = [&](const QString& column, int x, int width, int tab_order) -> vx::object_definition& {
        return dw.objects.emplace_back(
            list_cell(column, {x, 2, width, 19}, tab_order, vx::border_style::box));
    };
    auto& received = cell("领票时间", 3, 156, 10);
    received.edit = edit_style::mask;
    received.mask = "YYYY-MM-DD HH:MM:SS";
    received.format = "YYYY-MM-DD HH:MM:SS";
    received.protect_expression = new_book_only;
    for (const auto& [column, x] : {std::pair{"起始编号", 165}, std::pair{"截止编号", 256}}) {
        auto& number = cell(column, x, 84, x == 165 ? 20 : 30);
        number.edit_limit = 10;
        number.protect_expression = new_book_only;
    }
    cell("状态", 345, 88, 50).edit = edit_style::code_table;
    cell("备注", 437, 88, 40);
    return dw;
}

const vx::data_object_registrar registration{"dw_fapiaoshiyongqingkuang", make_dw_fapiaoshiyongqingkuang};

} // namespace

} // namespace desk
