/*
 * Fills a data store with the statistics of a settled period, adds the title and the count of
 * voided receipts, and prints it if the operator agrees. Preparation comes before the question, so
 * nobody is asked about a report that could not be made.
 */
#include "app/settlement/settlement_report.h"

#include "app/settlement/settlement_ledger.h"
#include "runtime/data/attribute_text.h"
#include "runtime/ui/message_box.h"

namespace desk {

namespace {

const QString print_failed = "您在打印结帐报表时出现错误,请检查打印机后在结帐记录中重新打印!";

} // namespace

bool prepare_settlement_report(data_store& report, transaction& books, const settlement_report& shown)
{
    if (!report.set_dataobject(u"rp_tongjibiao_group"))
        return false;
    report.set_transaction(books);
    // Zero rows pass; only a negative result counts as a failure.
    if (report.retrieve({shown.begin, shown.end, shown.begin_number, shown.end_number, shown.filled_in_by}) <
        0)
        return false;
    const lookup<std::int64_t> voided = voided_receipts(books, shown.begin, shown.end);
    if (voided.failed)
        return false;
    // An empty result from modify means that both texts were accepted.
    return report
        .modify("title.text=" + modify_value(shown.title) +
                " t_6.text=" + modify_value("作废票数:" + QString::number(*voided.found)))
        .isEmpty();
}

void print_settlement_report(transaction& books, const settlement_report& shown, const QString& question,
                             const print_destination& destination)
{
    data_store report;
    if (!prepare_settlement_report(report, books, shown)) {
        message_box("错误", print_failed, box_icon::stop_sign);
        return;
    }
    // Answer 1 is 是; with any other the report is dropped without a message.
    if (message_box("提示", question, box_icon::question, box_buttons::yes_no) != 1)
        return;
    if (!print(report, {}, destination).ok)
        message_box("错误", print_failed, box_icon::stop_sign);
}

} // namespace desk
