// The receipts browser's commands, as its bar raises them.

#include "app/charging/tell.h"
#include "app/charging/uo_shoufeiqingkuang.h"
#include "app/charging/win_menzhenshoufei.h"
#include "app/common/desk.h"
#include "app/shell/frame_paint.h"
#include "runtime/ui/file_dialog.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace desk {

void uo_shoufeiqingkuang::command(const QString& code)
{
    if (code == "C")
        list();
    else if (code == "T")
        recall();
    else if (code == "B")
        lp.scroll_to_row(1);
    else if (code == "U")
        lp.scroll_prior_page();
    else if (code == "D")
        lp.scroll_next_page();
    else if (code == "E")
        lp.scroll_to_row(lp.row_count());
    else if (code == "P")
        export_charged();
    else if (code == "Q")
        leave();
}

void uo_shoufeiqingkuang::list()
{
    const std::optional<value> from = em_1.value();
    const std::optional<value> until = em_2.value();
    if (sle_1.text().isEmpty() || sle_2.text().isEmpty() || !from || !until || from->is_null() ||
        until->is_null()) {
        tell({"提示", "您输入的时间段或者发票编号错误,请重新输入!"});
        return;
    }
    if (lp.retrieve({*from, *until}) < 0 || zf.retrieve({*from, *until}) < 0)
        tell({"错误", "系统在查询收费票据时出现错误!", true});
}

// The chosen receipt comes up in the charging window, which opens as a sheet where it is not open.
void uo_shoufeiqingkuang::recall()
{
    const int kind = message_box("提示", "请选择您要提的单据类型,[是]为收费单据[否]为作废单据[取消]为返回!",
                                 box_icon::question, box_buttons::yes_no_cancel);
    if (kind == 3)
        return;
    receipt_list& chosen = kind == 1 ? lp : zf;
    const int row = chosen.get_row();
    if (row < 1)
        return;
    const QString number = chosen.get_item(row, u"发票编号").text();
    window* frame = find_window("win_main");
    if (frame)
        open_sheet("win_menzhenshoufei", *frame, sheet_arrangement::layered);
    else
        open_window("win_menzhenshoufei");
    if (auto* charging = find_window<win_menzhenshoufei>())
        charging->uo.fp.retrieve({number});
}

// A name typed without an extension gets ".XLS" from the dialog.
void uo_shoufeiqingkuang::export_charged()
{
    const std::optional<chosen_file> file =
        save_file_dialog("打印到电子表格", {}, {{"电子表格(*.XLS)", "*.XLS"}});
    if (!file)
        return;
    if (!lp.save_as(file->path, export_format::spreadsheet).ok())
        tell({"错误", "系统在保存电子表格文件时出现错误!", true});
}

// The window goes, and the main frame draws its wallpaper where it stood.
void uo_shoufeiqingkuang::leave()
{
    close_window(parent_window());
    paint_main_frame();
}

} // namespace desk
