/*
 * Fills the printed form from a stored receipt and sends it to the printer. print_receipt prints
 * only where fill_receipt answers 1; -1 becomes the notice, and 0 gives a printout with neither
 * failure nor printer.
 */
#include "app/charging/receipt_print.h"

#include "app/common/capital_amount.h"
#include "runtime/data/attribute_text.h"
#include "runtime/data/data_store.h"

namespace desk {

namespace {

const notice print_failed{"提示", "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!"};

} // namespace

int fill_receipt(transaction& database, const QString& number, data_store& receipt)
{
    if (!receipt.set_dataobject(u"rp_piaoju"))
        return -1;
    receipt.set_transaction(database);
    const int found = receipt.retrieve({number});
    // Several rows under one number also answer 0, so nothing is printed for an ambiguous number.
    if (found != 1)
        return found == -1 ? -1 : 0;
    const decimal amount = receipt.item(1, u"金额").to_decimal().value_or(0);
    // modify answers an empty text on success; any other text becomes -1.
    return receipt.modify("heji2.text=" + modify_value(fc_xiaoxietodaxie(amount))).isEmpty() ? 1 : -1;
}

receipt_printout print_receipt(transaction& database, const QString& number,
                               const print_destination& destination)
{
    data_store receipt;
    const int filled = fill_receipt(database, number, receipt);
    if (filled == -1)
        return {.failure = print_failed};
    if (filled != 1)
        return {};
    const print_result printed = print(receipt, {}, destination);
    if (!printed.ok)
        return {.failure = print_failed};
    return {.printed_to = printed.destination};
}

} // namespace desk
