/*
 * Puts a bar of commands under the list of invoice books and carries them out. The bar hands the
 * code of the pressed button to command(), which changes the list's rows, moves through them or
 * starts the save. Only the save writes to the database: the update and the count of books in use
 * share one transaction, which the common save routine commits or rolls back.
 */
#include "app/masterdata/uo_fapiaolingqujilu.h"

#include "app/common/save.h"
#include "app/masterdata/batch_register_rules.h"
#include "app/shell/frame_paint.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const std::vector<QString> title_constraints = {
    "领票时间_t,1,1,1,1,2,2,0,0,0,0,0,0,", "起始编号_t,1,2,1,1,2,2,0,0,0,0,0,0,",
    "截止编号_t,1,3,1,1,2,2,0,0,0,0,0,0,", "状态_t,    1,4,1,1,2,2,0,0,0,0,0,0,",
    "备注_t,    1,5,1,1,2,2,0,0,1,0,0,1,",
};
const std::vector<QString> column_constraints = {
    "领票时间,1,1,1,1,2,2,0,0,0,0,0,0,", "起始编号,1,2,1,1,2,2,0,0,0,0,0,0,",
    "截止编号,1,3,1,1,2,2,0,0,0,0,0,0,", "状态,    1,4,1,1,2,2,0,0,0,0,0,0,",
    "备注,    1,5,1,1,2,2,0,0,1,0,0,1,",
};

} // namespace

// The bar is built before the list, and its handler captures the panel, so the handler must not
// run until construction is over.
uo_fapiaolingqujilu::uo_fapiaolingqujilu(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), uo_1(*this, "uo_1", [this](const QString& code) { command(code); }),
      lp(*this, "lp", u"dw_fapiaoshiyongqingkuang", true)
{
    set_size(1838, 932);
    set_background_colour(vx::colours::pale_green);
    set_text("********发票使用情况********");
    uo_1.set_tab_order(20);
    // Under the list, across the whole width at the bar's own height.
    constraint_variables& bar = uo_1.constraint();
    // Setting single fields keeps the rest of what the bar's own constructor chose, such as its
    // weight_x of 1 and its object height of 160.
    bar.position_y = 2;
    bar.position_x = 1;
    bar.position_width = 1;
    bar.position_height = 1;
    bar.weight_y = 0;
    bar.area_fill = 1;
    lp.set_size(1600, 700);
    lp.set_tab_order(10);
    // The whole constraint is replaced here. With weight in both directions the list takes the
    // height that the bar, at weight_y 0, leaves over.
    lp.constraint() = {.position_y = 1,
                       .position_x = 1,
                       .position_width = 1,
                       .position_height = 1,
                       .weight_x = 1,
                       .weight_y = 1,
                       .area_fill = 3,
                       .object_width = 1600,
                       .object_height = 700};
}

void uo_fapiaolingqujilu::constructor()
{
    qor_panel::constructor();
    lp.setconstraint(1, "H", title_constraints);
    lp.setuselayout(1, true);
    lp.setconstraint(2, "H", column_constraints);
    lp.setuselayout(2, true);
    setconstraint();
}

void uo_fapiaolingqujilu::command(const QString& code)
{
    // The codes are those in the bar's button table; any other code does nothing.
    if (code == "Z")
        static_cast<void>(lp.add_row(u"起始编号"));
    else if (code == "S")
        remove_current();
    else if (code == "B")
        save();
    else if (code == "X")
        lp.retrieve();
    else if (code == "U")
        lp.scroll_prior_page();
    else if (code == "D")
        lp.scroll_next_page();
    else if (code == "T") {
        vx::close_window(parent_window());
        paint_main_frame();
    }
}

// Only a book that the list holds as new may go; the save makes sure that it still is.
void uo_fapiaolingqujilu::remove_current()
{
    const int row = lp.get_row();
    if (row < 1)
        return;
    // The text must be exactly "新票", so a row whose 状态 is still empty is refused like a used book.
    if (lp.get_item(row, u"状态").text() != "新票") {
        vx::message_box("提示", "该领票记录已经使用,您不能删除已经或正在使用的票据记录!");
        return;
    }
    lp.delete_current_row("您确认要删除当前选择的领票记录吗?");
}

// A refused entry, a failed update and a second book in use all end in the same message and a
// rollback.
void uo_fapiaolingqujilu::save()
{
    (void)desk::save(vx::sqlca,
                     {{[&] { return lp.accept_text() == 1 && write_register(vx::sqlca, lp.store()); },
                       "您在保存发票领取记录时出现错误!"}});
}

} // namespace desk
