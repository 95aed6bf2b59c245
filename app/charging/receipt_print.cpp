#include "app/charging/receipt_print.h"

#include "app/common/capital_amount.h"
#include "runtime/data/data_store.h"

namespace desk {

namespace {

const notice print_failed{"提示", "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!"};

} // namespace

receipt_printout print_receipt(transaction& database, const QString& number,
                               const print_destination& destination)
{
    data_store receipt(u"rp_piaoju");
    receipt.set_transaction(database);
    const int found = receipt.retrieve({number});
    if (found == -1)
        return {.failure = print_failed};
    if (found != 1)
        return {};
    const decimal amount = receipt.item(1, u"金额").to_decimal().value_or(0);
    // Capital numerals hold no quote, so the words stand in the assignment as they are.
    if (!receipt.modify(QString("heji2.text='%1'").arg(fc_xiaoxietodaxie(amount))).isEmpty())
        return {.failure = print_failed};
    const print_result printed = print(receipt, {}, destination);
    if (!printed.ok)
        return {.failure = print_failed};
    return {.printed_to = printed.destination};
}

} // namespace desk
