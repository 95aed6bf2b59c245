/*
 * Plays the cashier and the operator against the desk's own rule functions, and turns whatever
 * those refuse into an empty optional or false. A receipt begins in new_form, and the caller hands
 * that same form on to charge or to one of the voiding calls. A settlement takes two calls: plan
 * gathers the conditions and the flag as if they were typed, and settle passes both to the ledger.
 * The calls share nothing but the books, and they read the present through vx::now and vx::today,
 * so a caller with a manual clock has to set it before each call.
 */
#include "desk_work.h"

#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "app/settlement/settlement_ledger.h"
#include "app/shell/books_backup.h"
#include "runtime/core/clock.h"
#include "runtime/core/format.h"

#include <array>

namespace robustness {

namespace {

// Signs the receipts as their cashier and the settlements as their operator.
const QString operator_name = "管理员";

// Chains the checks of typed conditions: an accepted check hands on its row for the next column,
// and every other verdict ends the typing with nothing.
std::optional<desk::condition_row> typed(desk::condition_check check)
{
    if (check.verdict != desk::verdict::accepted)
        return std::nullopt;
    return check.row;
}

} // namespace

QString payer_of(int lines)
{
    return "受检人" + QString::number(lines) + "项";
}

// Indexes wrap after five, so index 5 gives the first line again. The five amounts are 12.5,
// 44.125, 40, 4.125 and -35.3, which add up to 65.45. Rounded to the fen line by line they make
// 65.46, so a total taken the wrong way shows.
desk::receipt_line line_of(int index)
{
    static const std::array<std::array<const char*, 3>, 5> lines = {{
        {"XCG", "1", "12.5"},
        {"GGN", "1.25", "35.3"},
        {"XDT", "2", "20"},
        {"XCG", "0.33", "12.5"},
        {"GGN", "-1", "35.3"},
    }};
    const auto& chosen = lines[static_cast<std::size_t>(index) % lines.size()];
    return {.code = chosen[0],
            .quantity = vx::decimal::parse(QString(chosen[1])),
            .price = vx::decimal::parse(QString(chosen[2]))};
}

std::optional<desk::receipt> desk_work::new_form(int lines)
{
    const desk::number_choice number = desk::take_form_number(books_);
    if (number.failure)
        return std::nullopt;
    // The time is the moment the form was begun, not that of a later charge. With `lines` at 0 the
    // form has no lines, which is how the worker gets a number to void unused.
    desk::receipt form{.header = {.number = number.number,
                                  .time = vx::now(),
                                  .payer = payer_of(lines),
                                  .cashier = operator_name,
                                  .department = "01"}};
    for (int index = 0; index < lines; ++index)
        form.lines.push_back(line_of(index));
    return form;
}

bool desk_work::charge(desk::receipt& form)
{
    return desk::charge_receipt(books_, form).ok();
}

bool desk_work::void_receipt(desk::receipt_header& header)
{
    return desk::void_receipt(books_, header).ok();
}

bool desk_work::void_unused(desk::receipt_header& header)
{
    return desk::void_unused_number(books_, header).ok();
}

std::optional<desk::condition_row> desk_work::daily_row()
{
    const desk::daily_proposal proposal = desk::propose_daily(books_);
    // A proposal without a beginning leaves nothing to settle.
    if (proposal.outcome == desk::daily_proposal::outcome::proposed)
        return proposal.row.begin ? std::optional(proposal.row) : std::nullopt;
    if (proposal.outcome == desk::daily_proposal::outcome::failed)
        return std::nullopt;
    // The first settlement: the operator types the first receipt's number and the present moment.
    const vx::row_result first = books_.select_row("select 发票编号 from 发票记录 order by 发生时间 limit 1");
    if (!first.found())
        return std::nullopt;
    // The beginning is checked first, because the end is then checked on the row this check
    // returns.
    const auto begun =
        typed(desk::check_daily(books_, proposal.row, desk::condition_column::begin_number, first[0].text()));
    if (!begun)
        return std::nullopt;
    return typed(desk::check_daily(books_, *begun, desk::condition_column::end, vx::to_text(vx::now())));
}

std::optional<desk::condition_row> desk_work::rollup_row(const desk::settlement_kind& kind)
{
    const desk::rollup_proposal proposal = desk::propose_rollup(books_, kind);
    if (proposal.failed)
        return std::nullopt;
    // The dates of a later roll-up come from the proposal, but they pass the same checks below as
    // typed ones.
    std::optional<vx::date> begin = proposal.begin;
    std::optional<vx::date> end = proposal.end;
    if (!begin) {
        // The first roll-up of its kind: the operator types the range of every lower settlement.
        const vx::row_result range = books_.select_row("select min(标志), max(标志), (select count(*) from "
                                                       "结帐记录 where length(标志) = ?1) from 结帐记录 "
                                                       "where length(标志) = ?2",
                                                       {kind.flag_length, kind.lower_length});
        // A missing beginning counts as the first time only while no settlement has this kind's
        // flag length. With no lower settlements min() yields null, and there is nothing to roll
        // up.
        if (!range.found() || range[2] != vx::value(0) || range[0].is_null())
            return std::nullopt;
        begin = desk::first_day_of_flag(range[0].text());
        end = desk::first_day_of_flag(range[1].text());
    }
    // Flags of one length are compared as text, which relies on their sorting by date. Equal flags
    // mean that today still lies in the period of `end`: a month ending on 30 November is refused
    // all through November and goes through from 1 December.
    if (!begin || !end ||
        desk::flag_of(*end, kind.flag_length) >= desk::flag_of(vx::today(), kind.flag_length))
        return std::nullopt;
    const auto begun =
        typed(desk::check_rollup(books_, kind, {}, desk::condition_column::begin, vx::to_text(*begin)));
    if (!begun)
        return std::nullopt;
    return typed(desk::check_rollup(books_, kind, *begun, desk::condition_column::end, vx::to_text(*end)));
}

std::optional<desk_work::settling> desk_work::plan(const desk::settlement_kind& kind)
{
    const std::optional<desk::condition_row> row = kind.rolls_up() ? rollup_row(kind) : daily_row();
    if (!row)
        return std::nullopt;
    // The plan serves for its verdict and its proposed flag; what goes on to settle is the
    // condition row it was made from.
    const desk::settlement_plan planned = desk::plan_settlement(books_, kind, *row);
    if (planned.verdict != desk::verdict::accepted)
        return std::nullopt;
    // The proposal is written in the kind's own format and read back as the picker's answer, so a
    // format the picker cannot read yields no settlement.
    const std::optional<QString> flag =
        desk::flag_from_picker(kind, vx::format(vx::value(planned.proposal), kind.proposal_format));
    if (!flag)
        return std::nullopt;
    return settling{*row, *flag};
}

std::optional<desk::settlement_row> desk_work::settle(const desk::settlement_kind& kind,
                                                      const settling& planned)
{
    desk::settlement_outcome settled = desk::settle(books_, kind, planned.row, planned.flag, operator_name);
    if (settled.verdict != desk::verdict::accepted)
        return std::nullopt;
    // A member of a local is not moved by a plain return, so the move spares a copy of the row.
    return std::move(settled.row);
}

bool desk_work::back_up()
{
    return desk::back_up_books(books_);
}

} // namespace robustness
