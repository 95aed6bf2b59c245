// The commands of a settlement run panel, the same steps for the three kinds.

#include "app/common/desk.h"
#include "app/common/globals.h"
#include "app/common/questions.h"
#include "app/settlement/settlement_deletion.h"
#include "app/settlement/settlement_ledger.h"
#include "app/settlement/settlement_pickers.h"
#include "app/settlement/settlement_report.h"
#include "app/settlement/settlement_run_panel.h"
#include "app/shell/frame_paint.h"
#include "runtime/core/clock.h"
#include "runtime/core/format.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

// Both questions are handed to print_settlement_report: this one by settle(), the next by
// reprint().
const QString ask_after_settling = "请准备好打印机并更换纸张,收费继续?";
const QString ask_on_reprint = "请准备好打印机并更换纸张,是否继续?";
const QString save_failed = "您在保存结帐记录时出现错误!";

/// A settle's refusal titled 提示, or its failure titled 错误, which the desk shows without the stop sign.
void tell(enum verdict said, const QString& notice)
{
    // An accepted verdict shows nothing. A failure ignores the notice and uses a fixed text,
    // because the ledger returns failures with an empty notice.
    if (said == verdict::refused)
        message_box("提示", notice);
    else if (said == verdict::failed)
        message_box("错误", settlement_notice::failure);
}

/// A guard's refusal titled 提示, or its failure as the error box of a failed save.
void tell_guard(enum verdict said, const QString& notice)
{
    // A failed ruling likewise arrives without a notice, so save_failed stands in for it, whether
    // staging or saving failed.
    if (said == verdict::refused)
        message_box("提示", notice);
    else if (said == verdict::failed)
        message_box("错误", save_failed, box_icon::stop_sign);
}

} // namespace

// Works in two passes. plan_settlement reads the period so that a day, month or year can be
// proposed; desk::settle reads it again under the write lock and books it. Every return before
// that second call leaves the books as they were.
void settlement_run_panel::settle()
{
    condition_form& form = conditions().tiaojian;
    // Any result but 1 stops here, before the condition row is read.
    if (form.accept_text() != 1) {
        message_box("提示", settlement_notice::refused_edit);
        return;
    }
    const condition_row row = form.row();
    const settlement_plan plan = plan_settlement(sqlca, kind_, row);
    if (plan.verdict != verdict::accepted) {
        tell(plan.verdict, plan.notice);
        form.focus_field(plan.field);
        return;
    }
    // The operator may change the proposal. A day's period that ends on 2010-05-04 at 09:00 is
    // offered as 2010-05-03, since propose counts a morning end to the day before.
    const auto answer = ask_settlement_date(
        {kind_.code, format(value(plan.proposal), kind_.proposal_format), kind_.settle_prompt});
    if (!answer)
        return;
    // A text that names no day, month or year books nothing.
    const std::optional<QString> flag = flag_from_picker(kind_, answer->shijian);
    if (!flag)
        return;
    // The desk:: prefix is needed, as the member settle() hides the free function of that name. An
    // accepted plan can still be refused here, for instance as a duplicate or for a future flag.
    const settlement_outcome stored = desk::settle(sqlca, kind_, row, *flag, shoufeirenyuan);
    if (stored.verdict != verdict::accepted) {
        tell(stored.verdict, stored.notice);
        // Only some refusals name a field; one for a duplicate leaves it empty.
        form.focus_field(stored.field);
        return;
    }
    // The statistics and the report take the period and numbers from the stored row, not the form:
    // under the lock a day's start may have moved back to an earlier unsettled receipt, and its
    // end numbers may have changed.
    tongji.retrieve({stored.row.begin, stored.row.end});
    print_settlement_report(sqlca,
                            {.begin = stored.row.begin,
                             .end = stored.row.end,
                             .begin_number = stored.row.begin_number,
                             .end_number = stored.row.end_number,
                             .filled_in_by = shoufeirenyuan,
                             .title = report_title(kind_, stored.row.flag, false)},
                            ask_after_settling);
}

void settlement_run_panel::exit()
{
    close_window(parent_window());
    paint_main_frame();
}

// A find left without an answer keeps the period chosen before.
void settlement_run_panel::find()
{
    // For the daily kind, with find_days at 30, a today of 2010-05-31 proposes 2010-05-01 to
    // 2010-05-31.
    const date today = vx::today();
    const auto chosen = ask_settlement_period(
        {kind_.code, to_text(today - std::chrono::days{kind_.find_days}), to_text(today), kind_.find_prompt});
    if (!chosen)
        return;
    // The period is kept in the shared sshijiand, from which refresh() reads it again without
    // asking.
    sshijiand = *chosen;
    refresh();
}

// The flag length goes along as the third argument because it is what tells the three kinds apart
// in 结帐记录.
void settlement_run_panel::refresh()
{
    jiezhang.jiezhangjilu.retrieve({sshijiand.bshijian, sshijiand.eshijian, kind_.flag_length});
}

// Takes the row out of the list but leaves the books alone until save_deletions() writes the
// staged rows.
void settlement_run_panel::stage_deletion()
{
    auto& list = jiezhang.jiezhangjilu;
    const int row = list.get_row();
    if (row < 1)
        return;
    // The guard counts stored rows, so a later settlement that is staged but not yet saved still
    // blocks. With 20100503 and 20100504 stored, the second must be staged and saved before the
    // first can be staged.
    const deletion_ruling ruling = may_delete(sqlca, kind_, list.get_item(row, u"标志").text());
    if (ruling.verdict != verdict::accepted) {
        tell_guard(ruling.verdict, ruling.notice);
        return;
    }
    if (ask_before_destroying("您确认要删除该结帐记录吗?"))
        list.delete_row(row);
}

// Once a settlement has left the books, the conditions start from what is left.
void settlement_run_panel::save_deletions()
{
    auto& list = jiezhang.jiezhangjilu;
    // With nothing staged there is no message, and the operator's conditions are left as typed.
    if (list.store().deleted_count() == 0)
        return;
    const deletion_ruling ruling = desk::save_deletions(sqlca, kind_, list.store());
    // A refusal or failure returns before the conditions are proposed afresh, since the books have
    // not changed.
    if (ruling.verdict != verdict::accepted) {
        tell_guard(ruling.verdict, ruling.notice);
        return;
    }
    conditions().tiaojian.propose();
}

// Prints from the current list row and books nothing, so it needs neither the form nor the
// pickers.
void settlement_run_panel::reprint()
{
    auto& list = jiezhang.jiezhangjilu;
    const int row = list.get_row();
    if (row < 1) {
        message_box("提示", "当前没有可打印的结帐记录,您不能打印结帐报表!");
        return;
    }
    // A time that cannot be read as a datetime falls back to datetime{}. filled_in_by is
    // shoufeirenyuan as it stands now, not a value from the row, and the true passed to
    // report_title picks the reprint title.
    print_settlement_report(sqlca,
                            {.begin = list.get_item(row, u"开始时间").to_datetime().value_or(datetime{}),
                             .end = list.get_item(row, u"截止时间").to_datetime().value_or(datetime{}),
                             .begin_number = list.get_item(row, u"开始票号").text(),
                             .end_number = list.get_item(row, u"截止票号").text(),
                             .filled_in_by = shoufeirenyuan,
                             .title = report_title(kind_, list.get_item(row, u"标志").text(), true)},
                            ask_on_reprint);
}

// Shows the statistics for the period of the selected settlement. Without a current row nothing is
// retrieved.
void settlement_run_panel::follow_current_row()
{
    auto& list = jiezhang.jiezhangjilu;
    const int row = list.get_row();
    if (row >= 1)
        tongji.retrieve({list.get_item(row, u"开始时间"), list.get_item(row, u"截止时间")});
}

} // namespace desk
