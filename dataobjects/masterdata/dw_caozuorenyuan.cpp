// The operators who may sign in, with their rights; the commands are buttons in the footer.

#include "dataobjects/common/list_look.h"

namespace desk {

namespace {

// Rows are written back to 操作人员, with 编号 as the key column. The cells and the buttons each come
// from a small table below, so a new one is a new line there.
vx::data_object make_dw_caozuorenyuan()
{
    // Each pair gives the text shown and then the value stored: a row that holds 01 reads 01管理人员.
    const std::vector<vx::code> rights = {{"01管理人员", "01"}, {"02收费人员", "02"}};
    vx::data_object dw{
        .name = "dw_caozuorenyuan",
        .presentation = vx::presentation::tabular,
        .measure = vx::measure::pixels,
        .select = "SELECT 编号, 收费人员, 口令, 权限, 备注 FROM 操作人员",
        .columns =
            {
                {"编号", vx::char_type(2), "操作人员.编号", true},
                {"收费人员", vx::char_type(10), "操作人员.收费人员"},
                // A password hash: new rows are given one, and nothing here shows or edits it.
                {"口令", vx::char_type(128), "操作人员.口令"},
                {"权限", vx::char_type(10), "操作人员.权限", false, {}, false, rights},
                {"备注", vx::char_type(200), "操作人员.备注"},
            },
        .update_table = "操作人员",
        .header_height = 21,
        .detail_height = 20,
        .footer_height = 30,
        .background = vx::colours::pale_green,
        .detail_background_expression = list_stripes,
    };
    // The limit caps what can be typed and is separate from the width of the column: 备注 takes 100
    // characters in a column of 200. The last two members have defaults, so a plain field leaves
    // them out.
    struct shown {
        const char* column;
        int x;
        int width;
        int tab_order;
        int limit;
        vx::edit_style edit = vx::edit_style::edit;
        bool password = false;
    };
    // The tab order differs from the order on screen: it runs 编号 (10), 收费人员 (20), 备注 (30), 权限
    // (40). 口令 has 0, which makes it read-only, and is marked as a password besides.
    for (const auto& [column, x, width, tab_order, limit, edit, password] : {
             shown{"编号", 1, 44, 10, 2},
             shown{"收费人员", 51, 103, 20, 10},
             shown{"口令", 160, 103, 0, 10, vx::edit_style::edit, true},
             shown{"权限", 268, 103, 40, 10, vx::edit_style::code_table},
             shown{"备注", 375, 307, 30, 100},
         }) {
        dw.objects.push_back(list_title(column, {x, 1, width, 18}));
        // The reference is used up before the next round appends again, which may move the
        // objects.
        auto& cell =
            dw.objects.emplace_back(list_cell(column, {x, 1, width, 18}, tab_order, vx::border_style::box));
        cell.edit_limit = limit;
        cell.edit = edit;
        cell.password = password;
    }
    struct command {
        const char* name;
        int x;
        const char* label;
        const char* picture;
    };
    // The buttons are 76 wide and start 86 apart, which leaves gaps of 10. The last ends at 351 +
    // 76 = 427, just short of the note at 438, so a sixth would need the note moved. A button
    // carries a name, a label and a picture but no action.
    for (const auto& [name, x, label, picture] : {
             command{"b_1", 7, "&Z增加", "D:\\vennox\\PICTURE\\Hzengjia.gif"},
             command{"b_2", 93, "&S删除", "D:\\vennox\\PICTURE\\hshanchu.gif"},
             command{"b_3", 179, "&B保存", "D:\\vennox\\PICTURE\\hbaocun.gif"},
             command{"b_4", 265, "&X刷新", "D:\\vennox\\PICTURE\\hshuaxin.gif"},
             command{"b_5", 351, "&T退出", "D:\\vennox\\PICTURE\\htuichu.gif"},
         })
        dw.objects.push_back({.kind = vx::object_kind::button,
                              .name = name,
                              .band = vx::band::footer,
                              .x = x,
                              .y = 1,
                              .width = 76,
                              .height = 27,
                              .text = label,
                              .picture = picture});
    // The window writes the initial password of new operators into the note.
    dw.objects.push_back({.kind = vx::object_kind::text,
                          .name = "t_1",
                          .band = vx::band::footer,
                          .x = 438,
                          .y = 5,
                          .width = 231,
                          .height = 18});
    return dw;
}

const vx::data_object_registrar registration{"dw_caozuorenyuan", make_dw_caozuorenyuan};

} // namespace

} // namespace desk
