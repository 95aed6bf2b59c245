/*
 * Moves values between the two data stores of the charging form and the plain receipt structures
 * that the rules work on. prepare_form lays out an empty form, take_item fills a line from the
 * price list, form_of reads the whole form back, and show_stored writes into the header what
 * storing it produced. Rows count from 1.
 */
#include "app/charging/charging_form.h"

#include "runtime/core/clock.h"
#include "runtime/core/column_type.h"
#include "runtime/core/runtime_fault.h"

namespace desk {

namespace {

void set(data_store& store, int row, QStringView column, const value& given)
{
    // A refused value raises a fault, so the form is not left half filled without a word.
    if (!store.set_item(row, column, given))
        throw runtime_fault(fault_code::malformed_text, "the charging form does not take its own value in " +
                                                            column.toString().toStdString());
}

} // namespace

receipt form_of(const data_store& header, const data_store& lines)
{
    receipt form;
    // Without a header row the receipt keeps its default header, and the lines are still read.
    if (header.row_count() >= 1) {
        form.header = {.serial = header.item(1, u"流水编号").to_integer(),
                       .number = header.item(1, u"发票编号").text(),
                       .time = header.item(1, u"发生时间").to_datetime().value_or(datetime{}),
                       .payer = header.item(1, u"姓名").text(),
                       .cashier = header.item(1, u"收费人员").text(),
                       .department = header.item(1, u"科室").text(),
                       .voided = header.item(1, u"作废") == value("1")};
    }
    // Blank lines are copied too; receipt_line::counts decides later which of them matter.
    for (int row = 1; row <= lines.row_count(); ++row) {
        form.lines.push_back({.code = lines.item(row, u"收费代码").text(),
                              .quantity = lines.item(row, u"数量").to_decimal(),
                              .price = lines.item(row, u"价格").to_decimal()});
    }
    return form;
}

void prepare_form(data_store& header, data_store& lines, const QString& number, const QString& cashier)
{
    header.reset();
    const int row = header.insert_row();
    set(header, row, u"发生时间", now());
    set(header, row, u"发票编号", number);
    set(header, row, u"收费人员", cashier);
    lines.reset();
    for (int line = 0; line < form_lines; ++line)
        lines.insert_row();
    // The lines may still be locked from a stored receipt shown before (item_lines::lock), so code
    // and quantity are freed again here. modify answers an empty text when it succeeds.
    if (const QString refused = lines.modify(u"收费代码.protect='0' 数量.protect='0' 价格.protect='1'");
        !refused.isEmpty())
        throw runtime_fault(fault_code::malformed_text, refused.toStdString());
}

void take_item(data_store& lines, int row, const data_store& prices, int item)
{
    set(lines, row, u"收费代码", prices.item(item, u"收费代码"));
    set(lines, row, u"项目名称", prices.item(item, u"项目名称"));
    set(lines, row, u"项目单位", prices.item(item, u"项目单位"));
    set(lines, row, u"数量", 1);
    set(lines, row, u"价格", prices.item(item, u"收费价格"));
}

std::optional<bool> needs_refund_grant(const data_store& lines, QStringView typed)
{
    // Converting to the column's own type first applies the column's rounding, so the sign test
    // below sees the number that the line will hold and not the typed one.
    const std::optional<value> held =
        convert(typed.toString(), lines.definition().find_column(u"数量")->type);
    const std::optional<decimal> quantity = held ? held->to_decimal() : std::nullopt;
    if (!quantity)
        return std::nullopt;
    return *quantity <= 0;
}

void show_stored(data_store& header, const receipt_header& stored)
{
    set(header, 1, u"流水编号", stored.serial);
    set(header, 1, u"发生时间", stored.time);
    set(header, 1, u"作废", stored.voided ? "1" : "0");
    // Comes last, because the set calls above change the row themselves.
    header.reset_update();
}

} // namespace desk
