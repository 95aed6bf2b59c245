#include "app/charging/receipt_store.h"

#include "app/charging/changed_one.h"
#include "app/charging/charging_notices.h"
#include "app/charging/invoice_batch.h"
#include "runtime/core/clock.h"
#include "runtime/core/runtime_fault.h"

#include <functional>
#include <initializer_list>

namespace desk {

namespace {

const notice stored_already{"提示", "当前收费单据已经保存过,您不能再次收费!"};
const notice without_lines{"提示", "您没有输入收费记录,请输入收费记录后再收费!"};
const notice header_unsaved{"错误", "您在保存发票单据时出现错误!", true};
const notice lines_unsaved{"错误", "您在保存该收费单据时出现错误!", true};
const notice number_unsaved{"错误", "系统在保存您的发票编号时出现错误!", true};
const notice void_unsaved{"提示", book_unwritable};
const notice unused_unsaved{"错误", "您在作废当前发票时出现错误!", true};
const notice clock_behind{"提示", "系统时间早于最近一次结帐的截止时间,请核对系统时间后再操作!"};

// The books work a line out in 64-bit ten-thousandths of a yuan: a line or a receipt of ten billion
// yuan or more would make the sums of its period fail for good.
bool within_reach(const std::vector<receipt_line>& lines)
{
    const decimal reach = 10'000'000'000;
    try {
        decimal sum;
        for (const receipt_line& line : lines) {
            if (!line.counts())
                continue;
            const decimal amount = line_amount(line);
            if (amount >= reach || -amount >= reach)
                return false;
            sum += amount;
        }
        return sum < reach && -sum < reach;
    } catch (const runtime_fault&) {
        return false;
    }
}

struct write_step {
    std::function<bool()> write;
    const notice& failure;
};

// The steps in order under one write lock, then the commit, which fails as the last step does.
outcome write_together(transaction& database, std::initializer_list<write_step> steps)
{
    if (!database.begin())
        return {steps.begin()->failure};
    for (const write_step& step : steps) {
        if (!step.write()) {
            database.rollback();
            return {step.failure};
        }
    }
    if (!database.commit())
        return {(steps.end() - 1)->failure};
    return {};
}

// A header timed at or before the end of the latest settlement would lie in a period booked already,
// where no later day looks: a form that stood open across a settlement, or a clock set back after one.
// It takes the present moment instead. Where that too lies at or before the end, the clock is behind the
// books and nothing may be stored until it is put right.
enum class timing { placed, unreadable, clock_behind };
timing time_after_settlements(transaction& database, datetime& time)
{
    const row_result latest = database.select_row("select max(截止时间) from 结帐记录");
    if (!latest.found())
        return timing::unreadable;
    if (latest[0].is_null())
        return timing::placed;
    const std::optional<datetime> end = latest[0].to_datetime();
    if (!end)
        return timing::unreadable;
    if (time > *end)
        return timing::placed;
    time = now();
    return time > *end ? timing::placed : timing::clock_behind;
}

// Inserts the header at its time, moved past the settled periods, or at the next second that no other
// header has, and learns its serial number. Where the clock is behind, `failure` becomes its notice.
bool insert_header(transaction& database, receipt_header& header, notice& failure)
{
    datetime time = header.time;
    if (const timing placed = time_after_settlements(database, time); placed != timing::placed) {
        if (placed == timing::clock_behind)
            failure = clock_behind;
        return false;
    }
    for (;;) {
        const row_result taken =
            database.select_row("select count(*) from 发票记录 where 发生时间 = ?1", {time});
        if (!taken.found())
            return false;
        if (taken[0] == value(0))
            break;
        time += std::chrono::seconds{1};
    }
    const write_result inserted = database.execute(
        "insert into 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废, 科室) values (?1, ?2, ?3, ?4, ?5, "
        "?6)",
        {header.number, time, header.payer, header.cashier, header.voided ? "1" : "0", header.department});
    if (!changed_one(inserted))
        return false;
    header.time = time;
    header.serial =
        database.select_row("select 流水编号 from 发票记录 where 发生时间 = ?1", {time})[0].to_integer();
    return header.serial.has_value();
}

bool insert_lines(transaction& database, const receipt& form)
{
    for (const receipt_line& line : form.lines) {
        if (!line.counts())
            continue;
        const write_result inserted =
            database.execute("insert into 收费记录 (发票编号, 收费代码, 数量, 价格) values (?1, ?2, ?3, ?4)",
                             {form.header.number, line.code.trimmed(), line.quantity, line.price});
        if (!changed_one(inserted))
            return false;
    }
    return true;
}

outcome void_unstored(transaction& database, receipt_header& header, const notice& header_failure,
                      const notice& number_failure)
{
    receipt_header voided = header;
    voided.voided = true;
    notice header_refusal = header_failure;
    outcome written = write_together(
        database, {
                      {[&] { return insert_header(database, voided, header_refusal); }, header_refusal},
                      {[&] { return baocunpiaohao(database, voided.number); }, number_failure},
                  });
    if (written.ok())
        header = voided;
    return written;
}

// Voiding a stored receipt writes its flag and nothing else.
bool flag_voided(transaction& database, const receipt_header& header)
{
    return changed_one(database.execute("update 发票记录 set 作废 = '1' where 流水编号 = ?1 and 作废 = '0'",
                                        {header.serial}));
}

} // namespace

header_state state_of(transaction& database, const receipt_header& header)
{
    const row_result stored =
        database.select_row("select 流水编号, 作废 from 发票记录 where 发票编号 = ?1", {header.number});
    if (stored.code == sql_code::not_found)
        return header_state::unstored;
    if (!stored.found())
        return header_state::unknown;
    if (!header.serial || stored[0].to_integer() != header.serial)
        return header_state::taken;
    return stored[1] == value("1") ? header_state::voided : header_state::charged;
}

bool offers_void(transaction& database, const receipt_header& header)
{
    return !header.voided && !header.number.trimmed().isEmpty() &&
           state_of(database, header) == header_state::unstored && is_current_number(database, header.number);
}

outcome chargeable(transaction& database, const receipt& form)
{
    const header_state state = state_of(database, form.header);
    if (state == header_state::charged || state == header_state::voided)
        return {stored_already};
    if (form.header.number.trimmed().isEmpty())
        return {no_invoice_left};
    for (const receipt_line& line : form.lines) {
        if (line.counts())
            return within_reach(form.lines) ? outcome{} : outcome{items_in_error};
    }
    return {without_lines};
}

outcome charge_receipt(transaction& database, receipt& form)
{
    if (outcome refused = chargeable(database, form); !refused.ok())
        return refused;
    receipt stored = form;
    notice header_refusal = header_unsaved;
    outcome written = write_together(
        database,
        {
            {[&] { return insert_header(database, stored.header, header_refusal); }, header_refusal},
            {[&] { return insert_lines(database, stored); }, lines_unsaved},
            {[&] { return baocunpiaohao(database, stored.header.number); }, number_unsaved},
        });
    if (written.ok())
        form.header = stored.header;
    return written;
}

outcome void_receipt(transaction& database, receipt_header& header)
{
    switch (state_of(database, header)) {
    case header_state::voided:
        return {voided_already};
    case header_state::charged: {
        outcome written =
            write_together(database, {{[&] { return flag_voided(database, header); }, void_unsaved}});
        header.voided = written.ok();
        return written;
    }
    case header_state::unstored:
        return void_unstored(database, header, void_unsaved, void_unsaved);
    case header_state::taken:
    case header_state::unknown:
        break;
    }
    return {void_unsaved};
}

outcome void_unused_number(transaction& database, receipt_header& header)
{
    return void_unstored(database, header, unused_unsaved, void_unsaved);
}

} // namespace desk
