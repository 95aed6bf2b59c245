/*
 * Plays a cashier's and an administrator's steps against the real desk functions and holds the
 * results against the books oracle. Each step carries a row of drawn numbers, and the handler that
 * play() picks turns them into choices, so that equal draws on equal books give the same step. The
 * handlers work through vx::sqlca and tell the oracle of a receipt or settlement only once the
 * desk has reported success; play() then has the oracle check the books and compares the browser's
 * list. Forms waiting on screen, the known prices and a pending disk fault carry over from step to
 * step. The asking_ and done_ marks of each step are collected in asked_, from which
 * stayed_alive() judges the run at its end.
 */
#include "desk_simulation.h"

#include "app/charging/charging_form.h"
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_print.h"
#include "app/charging/receipt_store.h"
#include "app/masterdata/batch_register_rules.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "app/settlement/settlement_deletion.h"
#include "app/settlement/settlement_ledger.h"
#include "app/settlement/settlement_report.h"
#include "runtime/core/format.h"
#include "runtime/data/data_store.h"
#include "tests/robustness/worker/desk_work.h"

#include <array>

using namespace std::chrono;

namespace robustness {

using vx::test::faulty_disk;

namespace {

// One name serves throughout: it is handed to the forms as they are prepared, to the settlements
// and to the printed report.
const QString administrator = "管理员";

// What a cashier types into a line's quantity: whole and fractional ones, refunds, and ones finer than
// the column keeps.
const std::array<const char*, 14> quantities = {"1",  "2",  "3",    "1.25",  "0.33",  "2.5", "0.5",
                                                "10", "-1", "-0.5", "0.004", "1.005", "0",   "-2.5"};
// What the administrator sets a price to, some finer than a fen.
const std::array<const char*, 10> prices = {"12.5", "35.3",  "20",    "0.01", "0.015",
                                            "0.33", "99.99", "1.005", "7.77", "0.5"};

std::string said(const QString& text)
{
    return text.toStdString();
}

std::string refused(const QString& notice)
{
    return "refused: " + said(notice);
}

// units(2) gives the figure in hundredths, so a price of 35.3 becomes 3530. The price is rounded
// to two places before it comes here, as the items may hold finer ones such as 0.015.
std::int64_t fen_of(const vx::decimal& figure)
{
    return figure.units(2);
}

// The text as the desk displays it, format included, rather than the stored value. The object has
// to exist in the store's definition, since the result of the search is dereferenced unchecked.
QString shown(const vx::data_store& store, int row, QStringView object)
{
    return store.display_text(row, *store.definition().find_object(object));
}

/// Saves the register's rows as its 保存 does, and tells whether it was committed.
bool save_register(vx::data_store& books)
{
    // The commit is tried only where the write succeeded. Either failure ends in a rollback, so
    // that no half-written register stays in the transaction that the next step uses.
    if (desk::write_register(vx::sqlca, books) && vx::sqlca.commit())
        return true;
    vx::sqlca.rollback();
    return false;
}

// Eight digits with leading zeros: 211 becomes 00000211. A longer number is not cut.
QString book_number(long long value)
{
    return QString::number(value).rightJustified(8, '0');
}

// Every length but 8 and 6 gives the yearly kind, so callers have to pass 8, 6 or 4.
const desk::settlement_kind& kind_of(int flag_length)
{
    return flag_length == 8   ? desk::daily_settlement
           : flag_length == 6 ? desk::monthly_settlement
                              : desk::yearly_settlement;
}

/// The month or year after the one of `flag`, as a flag of its length.
QString next_period(const QString& flag)
{
    // The flag has to be one that first_day_of_flag can read. Adding a month to a year and month
    // carries over the year's end: 202312 gives the first of January 2024 and so 202401, while
    // 2023 gives 2024.
    const vx::date first = *desk::first_day_of_flag(flag);
    const year_month_day day{first};
    return desk::flag_of(flag.size() == 6 ? vx::date{day.year() / day.month() / 1 + months{1}}
                                          : vx::date{(day.year() + years{1}) / January / 1},
                         static_cast<int>(flag.size()));
}

/// The rows of a grid or a report of a settlement's statistics, by the columns that hold code, quantity,
/// price and amount, and the text of its total.
void read_statistics(const vx::data_store& store, QStringView code, QStringView total,
                     std::vector<statistics_line>& lines, QString& shown_total)
{
    // Rows count from 1 and are appended, so `lines` should come in empty. The total is read off
    // the first row, and a store without rows leaves it an empty text.
    for (int row = 1; row <= store.row_count(); ++row)
        lines.push_back({store.item(row, code).text(), store.item(row, u"数量"), store.item(row, u"价格"),
                         store.item(row, u"金额")});
    shown_total = store.row_count() > 0 ? shown(store, 1, total) : QString();
}

} // namespace

// The prices are kept here so that the lines told to the oracle can be priced without asking the
// form. change_price() has to keep prices_ in step with what it commits, or charges would be
// reported at an old price.
desk_simulation::desk_simulation(const QString& database, vx::manual_clock& clock, faulty_disk& disk)
    : clock_(clock), disk_(disk), oracle_(database)
{
    // The administrator knows the prices from the items' list.
    vx::data_store items(u"dw_shoufeixiangmu");
    items.set_transaction(vx::sqlca);
    const int count = items.retrieve();
    for (int row = 1; row <= count; ++row)
        prices_[items.item(row, u"收费代码").text()] = *items.item(row, u"收费价格").to_decimal();
}

std::optional<broken> desk_simulation::play(const desk_step& step, std::string& told)
{
    // A strike waits for the next step that may write: time passing leaves it pending, and a
    // further strike replaces it. The exchange empties strike_, so that one strike hits one step
    // only.
    const bool writes = step.kind != step_kind::pass_time && step.kind != step_kind::strike_disk;
    const std::optional<strike> striking = writes ? std::exchange(strike_, std::nullopt) : std::nullopt;
    if (striking)
        disk_.strike(striking->kind, striking->at);
    std::optional<broken> wrong;
    // A step counts as asked of the desk unless its handler finds nothing to ask and clears the
    // mark. done_ starts false and is set by the handlers on success, so an early return counts as
    // not done.
    asking_ = step.kind != step_kind::pass_time && step.kind != step_kind::strike_disk;
    done_ = false;
    switch (step.kind) {
    case step_kind::pass_time:
        told = pass_time(step);
        break;
    case step_kind::open_form:
        told = open_a_form(step, wrong);
        break;
    case step_kind::charge:
        told = charge(step, wrong);
        break;
    case step_kind::change_price:
        told = change_price(step);
        break;
    case step_kind::void_shown_form:
        told = void_shown_form(step, false, wrong);
        break;
    case step_kind::void_unused:
        told = void_shown_form(step, true, wrong);
        break;
    case step_kind::void_recalled:
        told = void_recalled(step);
        break;
    case step_kind::receive_book:
    case step_kind::set_book_back:
    case step_kind::put_book_in_use:
        told = change_books(step);
        break;
    case step_kind::settle_day:
        told = settle_day(step);
        break;
    case step_kind::settle_month:
        told = settle_rollup(step, 6);
        break;
    case step_kind::settle_year:
        told = settle_rollup(step, 4);
        break;
    case step_kind::delete_latest:
        told = delete_latest(step);
        break;
    case step_kind::strike_disk:
        // An odd first draw gives an I/O error, an even one a full disk, at the first to tenth
        // write. A second draw of 27 strikes at write 8; a step with fewer writes than that goes
        // through, and is told as one where the disk held.
        strike_ = strike{step.draws[0] % 2 ? faulty_disk::fault::io_error : faulty_disk::fault::disk_full,
                         static_cast<int>(step.draws[1] % 10) + 1};
        told = std::string(strike_->kind == faulty_disk::fault::io_error ? "an I/O error" : "a full disk") +
               " at write " + std::to_string(strike_->at) + " of the next step";
        break;
    }
    // The disk is healed before the check and the browsing below, so that these run on a sound
    // disk and what they find is what the failed step left behind.
    if (striking) {
        told += disk_.struck() ? " (the disk failed)" : " (the disk held)";
        disk_.heal();
    }
    if (asking_)
        asked_.push_back({step.kind, done_});
    // Runs after every step, refused ones and mere passing of time too, because a refusal must
    // leave the books as they were just as a success must change them rightly. The browser is
    // compared only where nothing is wrong so far.
    if (!wrong)
        wrong = oracle_.check();
    if (!wrong)
        wrong = browse(step);
    return wrong;
}

// Of twenty draws eight pass up to fifty minutes, three pass one to five hours, and most of the
// others go on to the next morning. The rest skip days, move the clock back or forth, or now and
// then jump into the next month. The second draw sets how far.
std::string desk_simulation::pass_time(const desk_step& step)
{
    const std::uint32_t by = step.draws[1];
    const vx::date today = vx::date_of(clock_.moment());
    // Between 8:00 and 8:59 on the day after, whatever the hour is now.
    const auto next_morning = [&] {
        clock_.set(vx::datetime{today + days{1}} + hours{8} + minutes{by % 60});
    };
    switch (step.draws[0] % 20) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        clock_.advance(minutes{by % 50 + 1});
        break;
    case 8:
    case 9:
    case 10:
        clock_.advance(hours{by % 5 + 1});
        break;
    case 16:
        // Two or three days on, which leaves at least one whole day without any charge.
        clock_.set(vx::datetime{today + days{by % 2 + 2}} + hours{8});
        break;
    case 17:
        // A time server takes back the minutes that the machine's clock ran fast.
        clock_.set(clock_.moment() - minutes{by % 15 + 1});
        return "the clock set back to " + said(vx::to_text(clock_.moment()));
    case 18:
        clock_.advance(minutes{by % 180 + 30});
        return "the clock set forward to " + said(vx::to_text(clock_.moment()));
    case 19:
        if (by % 8 == 0) {
            const year_month_day now{today};
            // The first, second or third of the next month at eight. `by` is a multiple of 8 here,
            // so it is divided by 8 before the day is drawn: 16 gives 2 days after the first, and
            // from 20 December that leads to 3 January, as the month carries into the new year.
            clock_.set(
                vx::datetime{local_days{(now.year() / now.month() + months{1}) / 1} + days{by / 8 % 3}} +
                hours{8});
            break;
        }
        next_morning();
        break;
    default:
        next_morning();
        break;
    }
    return "now " + said(vx::to_text(clock_.moment()));
}

// Asks both the oracle and the desk for the next number. An empty result comes with the text in
// `refusal`, and `wrong` is set only where the desk's answer contradicts the oracle's.
std::optional<QString> desk_simulation::take_number(std::optional<broken>& wrong, std::string& refusal)
{
    const std::optional<QString> expected = oracle_.next_number();
    const desk::number_choice number = desk::take_form_number(vx::sqlca);
    if (number.failure) {
        refusal = refused(number.failure->text);
        // With no book left there is nothing to ask of the desk.
        asking_ = expected.has_value();
        // A failure is acceptable where the oracle knows no free number either, or where the disk
        // failed during this step.
        if (expected && !disk_.struck())
            wrong = broken{"the desk gives the next number of its books",
                           "none where " + said(*expected) + " is free"};
        return std::nullopt;
    }
    // Both sides are compared as optionals, so a number given where none is free is caught as
    // well. The number is still returned and the step goes on with it.
    if (number.number != expected)
        wrong = broken{"the desk gives the next number of its books",
                       said(number.number) + " where " + said(expected.value_or("none")) + " is next"};
    return number.number;
}

// Fills the desk's own form and, beside it, the record of what was typed that the oracle will get.
// Without a price list it returns a form that has no lines, which new_form() takes as the sign of
// failure.
desk_simulation::open_form desk_simulation::type_form(const desk_step& step, const QString& number)
{
    vx::data_store header(u"dw_fapiao");
    vx::data_store lines(u"dw_shoufeimingxi");
    vx::data_store items(u"dw_shoufeijiage");
    items.set_transaction(vx::sqlca);
    open_form typed;
    if (items.retrieve() < 1)
        return typed;
    desk::prepare_form(header, lines, number, administrator);
    const int count = static_cast<int>(step.draws[1] % 5) + 1;
    (void)header.set_item(1, u"姓名", payer_of(count));

    // The cashier types each line; a refund waits for the administrator, who grants it or not.
    const bool grant = step.draws[7] % 3 != 0;
    for (int index = 0; index < count; ++index) {
        // Each of the up to five lines has a draw of its own, from the third to the seventh. Its
        // remainder picks the item and its higher bits the quantity: with 10 items, 773 picks row
        // 4, and 773 >> 8 = 3 picks the quantity 1.25.
        const std::uint32_t draw = step.draws[2 + index % 5];
        const int item = static_cast<int>(draw % static_cast<unsigned>(items.row_count())) + 1;
        const QString quantity = quantities[(draw >> 8) % quantities.size()];
        desk::take_item(lines, index + 1, items, item);
        const QString code = items.item(item, u"收费代码").text();
        // What the line holds in the end: 1 where the refund is not granted, because the typed
        // quantity is then never set on the form.
        QString held = "1";
        const bool refund = desk::needs_refund_grant(lines, quantity).value_or(false);
        // The grant is drawn once for the whole form. Without it authorised can never become true,
        // so every refund on the form stays at 1; with it every refund is typed, and the first one
        // marks the form as authorised.
        if (refund && !typed.typed.authorised && !grant) {
            typed.said += " " + said(code) + " " + said(quantity) + " (not granted, 1)";
        } else {
            typed.typed.authorised = typed.typed.authorised || refund;
            held = quantity;
            (void)lines.set_item(index + 1, u"数量", *vx::decimal::parse(quantity));
            typed.said += " " + said(code) + " " + said(quantity);
        }
        // In the oracle's units: a quantity of 1.25 goes in as 125 and a price of 35.3 as 3530.
        // The price comes from prices_ and not from the form, so that a form with a wrong price
        // shows up when the stored lines are compared.
        typed.typed.lines.push_back(
            {code, vx::decimal::parse(held)->units(2), fen_of(prices_.at(code).rounded(2))});
    }
    // The amount due is the desk's own sum over the form. It is kept as text until the receipt has
    // been printed, when the oracle compares it with the lines.
    typed.form = desk::form_of(header, lines);
    typed.due = desk::amount_due(typed.form.lines).text();
    return typed;
}

// Takes a number first and types the form on it. An empty result leaves the reason in `refusal`;
// `wrong` may be set even where a form comes back.
std::optional<desk_simulation::open_form>
desk_simulation::new_form(const desk_step& step, std::optional<broken>& wrong, std::string& refusal)
{
    const std::optional<QString> number = take_number(wrong, refusal);
    if (!number)
        return std::nullopt;
    open_form typed = type_form(step, *number);
    if (typed.form.lines.empty()) {
        refusal = "no price list";
        return std::nullopt;
    }
    return typed;
}

// A form comes up and is typed, and waits on screen; at most two wait, at this desk and a second one.
std::string desk_simulation::open_a_form(const desk_step& step, std::optional<broken>& wrong)
{
    // At least one second passes, so that forms that follow each other do not come up at the same
    // moment. The oracle files receipts by their time.
    clock_.advance(seconds{step.draws[0] % 60 + 1});
    std::string refusal;
    std::optional<open_form> typed = new_form(step, wrong, refusal);
    if (!typed)
        return refusal;
    done_ = true;
    std::string done = "a form on " + said(typed->form.header.number) + " at " +
                       said(vx::to_text(typed->form.header.time)) + typed->said;
    // The form dropped is the one that came up first, and its number is not stored by this. A form
    // that waits keeps the number and time it came up with, so by the time it is charged the
    // number may have been used by another.
    if (open_forms_.size() == 2) {
        open_forms_.erase(open_forms_.begin());
        done += ", the oldest form left unused";
    }
    open_forms_.push_back(std::move(*typed));
    return done;
}

std::string desk_simulation::charge(const desk_step& step, std::optional<broken>& wrong)
{
    clock_.advance(seconds{step.draws[0] % 120 + 1});
    // About half of the charges take the form that has waited longest, where one waits. It leaves
    // the screen before the charge is tried, so a refused form is not tried again.
    if (!open_forms_.empty() && (step.draws[0] >> 16) % 2 == 0) {
        open_form typed = std::move(open_forms_.front());
        open_forms_.erase(open_forms_.begin());
        return "the form that came up at " + said(vx::to_text(typed.form.header.time)) + ": " +
               charge_form(std::move(typed), wrong);
    }
    std::string refusal;
    std::optional<open_form> typed = new_form(step, wrong, refusal);
    return typed ? charge_form(std::move(*typed), wrong) : refusal;
}

// Charges the form, records it with the oracle, then prints it from the books and has the paper
// compared with the lines that were typed.
std::string desk_simulation::charge_form(open_form typed, std::optional<broken>& wrong)
{
    desk::receipt& form = typed.form;
    // A charge may be refused only where the disk failed, the clock is behind the books, or the form's
    // number is no longer the current one of the book in use.
    const std::optional<QString> current = oracle_.current_number();
    // The number in use and the settled end are read from the oracle before the charge, so that a
    // refusal is judged by the state in which the desk was asked.
    const std::optional<QString> settled_end = oracle_.latest_settled_end();
    if (const desk::outcome stored = desk::charge_receipt(vx::sqlca, form); !stored.ok()) {
        // The clock can stand at or before the end of a settled period after it was set back. The
        // two times are compared as texts, which relies on their written form sorting as the times
        // do.
        const bool behind = settled_end && vx::to_text(clock_.moment()) <= *settled_end;
        if (!disk_.struck() && !behind && current == form.header.number)
            wrong = broken{"with a sound disk and a number in hand, a charge is stored",
                           said(form.header.number) + " at " + said(vx::to_text(clock_.moment())) + ": " +
                               said(stored.failure->text)};
        return "charging " + said(form.header.number) + typed.said + ": " + refused(stored.failure->text);
    }
    done_ = true;

    // Lines and authorisation come from what was typed; the serial and the header are read off the
    // form after the charge. The serial is dereferenced, so this may run only for a charge that
    // succeeded.
    confirmed_receipt receipt = std::move(typed.typed);
    receipt.serial = *form.header.serial;
    receipt.number = form.header.number;
    receipt.time = vx::to_text(form.header.time);
    receipt.payer = form.header.payer;
    receipt.cashier = form.header.cashier;
    receipt.department = form.header.department;
    oracle_.charged(receipt);
    const std::string done = "charged " + said(receipt.number) + " at " + said(receipt.time) + typed.said;

    // What the form prints, as the printer would get it.
    printed_receipt paper;
    vx::data_store printout;
    // The printout is fetched anew by the receipt's number, so it shows what was stored and not
    // what is still on screen. Anything but exactly one row breaks a rule.
    if (desk::fill_receipt(vx::sqlca, receipt.number, printout) != 1) {
        wrong = broken{"a stored receipt prints", said(receipt.number)};
        return done;
    }
    paper.amount = shown(printout, 1, u"金额");
    paper.words = printout.describe(u"heji2.text");
    vx::data_store printed_lines(u"dw_rp2");
    printed_lines.set_transaction(vx::sqlca);
    const int printed = printed_lines.retrieve({receipt.number});
    for (int row = 1; row <= printed; ++row)
        paper.lines.push_back(shown(printed_lines, row, u"金额"));
    wrong = oracle_.printed(receipt.serial, paper, typed.due);
    return done + " for " + said(paper.amount);
}

// Sets one item, drawn from the whole list, to a price from the table. Forms that already wait on
// screen were typed at the old price, and their record keeps it.
std::string desk_simulation::change_price(const desk_step& step)
{
    vx::data_store items(u"dw_shoufeixiangmu");
    items.set_transaction(vx::sqlca);
    const int count = items.retrieve();
    if (count < 1)
        return "no items";
    const int row = static_cast<int>(step.draws[0] % static_cast<unsigned>(count)) + 1;
    const QString code = items.item(row, u"收费代码").text();
    const vx::decimal price = *vx::decimal::parse(QString(prices[step.draws[1] % prices.size()]));
    (void)items.set_item(row, u"收费价格", price);
    if (items.update() != 1 || !vx::sqlca.commit()) {
        vx::sqlca.rollback();
        return "the price of " + said(code) + " could not be saved";
    }
    // Only after the commit: where the save fails, the old price still holds in the books and so
    // has to hold here. The price is kept unrounded, and type_form() rounds it when a line is
    // typed.
    prices_[code] = price;
    done_ = true;
    return said(code) + " costs " + said(price.text());
}

// Voids a number that was never charged, on the longest waiting form or on a fresh one. With
// `offered` the desk must first offer it and void_unused_number() does it; otherwise the form is
// voided directly through void_receipt().
std::string desk_simulation::void_shown_form(const desk_step& step, bool offered,
                                             std::optional<broken>& wrong)
{
    clock_.advance(seconds{step.draws[0] % 60 + 1});
    desk::receipt_header form;
    std::string which;
    if (!open_forms_.empty() && step.draws[2] % 2 == 0) {
        form = open_forms_.front().form.header;
        open_forms_.erase(open_forms_.begin());
        which = "the form that came up at " + said(vx::to_text(form.time)) + ": ";
    } else {
        std::string refusal;
        const std::optional<QString> number = take_number(wrong, refusal);
        if (!number)
            return refusal;
        vx::data_store header(u"dw_fapiao");
        vx::data_store lines(u"dw_shoufeimingxi");
        desk::prepare_form(header, lines, *number, administrator);
        form = desk::form_of(header, lines).header;
    }
    // No offer is a proper answer of the desk and not a refusal, so the step does not count as
    // asked. A waiting form is gone from the screen all the same.
    if (offered && !desk::offers_void(vx::sqlca, form)) {
        asking_ = false;
        return which + "no offer to void " + said(form.number);
    }
    const desk::outcome voided =
        offered ? desk::void_unused_number(vx::sqlca, form) : desk::void_receipt(vx::sqlca, form);
    if (!voided.ok())
        return which + "voiding " + said(form.number) + ": " + refused(voided.failure->text);
    done_ = true;
    // A voided unused number enters the record as a receipt of its own, already voided and without
    // lines, even where the waiting form had lines typed on it.
    oracle_.charged({.serial = *form.serial,
                     .number = form.number,
                     .time = vx::to_text(form.time),
                     .payer = form.payer,
                     .cashier = form.cashier,
                     .department = form.department,
                     .voided = true});
    return which + "voided the unused " + said(form.number) + " at " + said(vx::to_text(form.time));
}

// A receipt among the latest `within` by time, voided ones included, or null where there is none.
// The pointer leads into the oracle's record.
const confirmed_receipt* desk_simulation::receipt_back(std::uint32_t draw, std::uint32_t within) const
{
    const auto& by_time = oracle_.by_time();
    if (by_time.empty())
        return nullptr;
    auto at = by_time.end();
    // The remainder is how many receipts to skip from the latest: a draw of 32 within 30 skips 2
    // and gives the third latest. It stays below the number of receipts, so the step back after
    // the loop never passes the first one.
    for (std::uint32_t back = draw % std::min<std::uint32_t>(within, by_time.size()); back > 0; --back)
        --at;
    return &oracle_.receipts().at(std::prev(at)->second);
}

// Voids one of the thirty latest receipts the way a cashier does who recalls it by number. It may
// be voided already, and the desk's answer to that is told like any other refusal.
std::string desk_simulation::void_recalled(const desk_step& step)
{
    const confirmed_receipt* chosen = receipt_back(step.draws[0], 30);
    if (!chosen) {
        asking_ = false;
        return "nothing to recall";
    }
    vx::data_store header(u"dw_fapiao");
    header.set_transaction(vx::sqlca);
    vx::data_store lines(u"dw_shoufeimingxi");
    if (header.retrieve({chosen->number}) != 1)
        return "could not recall " + said(chosen->number);
    // Only the header is recalled; the lines store stays empty and serves to satisfy form_of().
    desk::receipt_header recalled = desk::form_of(header, lines).header;
    const std::int64_t serial = chosen->serial;
    if (const desk::outcome voided = desk::void_receipt(vx::sqlca, recalled); !voided.ok())
        return "voiding " + said(recalled.number) + ": " + refused(voided.failure->text);
    oracle_.voided(serial);
    done_ = true;
    return "voided " + said(recalled.number);
}

// Receives a book, sets the one in use back, or puts a new one in use, each on the register as
// just read and saved as a whole. The oracle is not told of it here, unlike charges and
// settlements.
std::string desk_simulation::change_books(const desk_step& step)
{
    clock_.advance(seconds{1});
    vx::data_store books(u"dw_fapiaoshiyongqingkuang");
    books.set_transaction(vx::sqlca);
    const int count = books.retrieve();
    // Looks at the states as they stand in the store when it is called, changes not saved yet
    // included. A row inserted since the retrieve lies past `count` and is not looked at.
    const auto rows_in = [&](const char* state) {
        std::vector<int> found;
        for (int row = 1; row <= count; ++row) {
            if (books.item(row, u"状态").text() == state)
                found.push_back(row);
        }
        return found;
    };
    std::string done;
    if (step.kind == step_kind::receive_book) {
        long long last = 0;
        for (int row = 1; row <= count; ++row)
            last = std::max(last, books.item(row, u"截止编号").text().toLongLong());
        // One book in four begins at or up to 29 numbers before the last known number, though not
        // below 1; the others follow on directly. After 200 an overlapping one may begin at 185
        // where the others begin at 201.
        const bool overlapping = step.draws[0] % 4 == 0;
        const long long first = overlapping ? std::max(1LL, last - step.draws[2] % 30) : last + 1;
        // Both ends belong to the book, so it has 11 to 90 numbers: from 201 the shortest ends at
        // 211.
        const long long end = first + step.draws[1] % 80 + 10;
        const int added = books.insert_row();
        (void)books.set_item(added, u"起始编号", book_number(first));
        (void)books.set_item(added, u"截止编号", book_number(end));
        done = "received " + said(book_number(first)) + " to " + said(book_number(end));
    } else if (step.kind == step_kind::set_book_back) {
        const std::vector<int> in_use = rows_in("使用中");
        if (in_use.empty()) {
            asking_ = false;
            return "no book in use";
        }
        (void)books.set_item(in_use.front(), u"状态", "新票");
        done = "set " + said(books.item(in_use.front(), u"起始编号").text()) + " back to 新票";
    } else {
        const std::vector<int> fresh = rows_in("新票");
        if (fresh.empty()) {
            asking_ = false;
            return "no new book";
        }
        const int chosen = fresh[step.draws[0] % fresh.size()];
        (void)books.set_item(chosen, u"状态", "使用中");
        done = "put " + said(books.item(chosen, u"起始编号").text()) + " in use";
        // In one case of three the book already in use keeps its state, so that the save meets a
        // register with two books in use. done_ then tells whether it went through.
        if (step.draws[1] % 3 != 0) {
            // The chosen row was set to 使用中 just above and is found here too, hence the test that
            // spares it.
            for (const int row : rows_in("使用中")) {
                if (row != chosen)
                    (void)books.set_item(row, u"状态", "停止使用");
            }
            done += ", the one in use stopped";
        }
    }
    done_ = save_register(books);
    return done_ ? done : done + ": not saved";
}

// The settle command once the picker is answered with `picked`.
std::string desk_simulation::book(const desk::settlement_kind& kind, const desk::condition_row& row,
                                  const QString& picked)
{
    // An answer that yields no flag ends the command before anything is written, and the step
    // stays not done.
    const std::optional<QString> flag = desk::flag_from_picker(kind, picked);
    if (!flag)
        return "nothing picked";
    const desk::settlement_outcome settled = desk::settle(vx::sqlca, kind, row, *flag, administrator);
    if (settled.verdict != desk::verdict::accepted)
        return settled.verdict == desk::verdict::refused ? refused(settled.notice) : "failed";
    done_ = true;

    // The run panel's grid and the report it prints, of the period settled.
    settlement_statistics statistics;
    // The period is taken from the row that the settlement returned and not from the one passed
    // in, so that the statistics cover exactly what was settled.
    vx::data_store grid(u"dw_tongji_group");
    grid.set_transaction(vx::sqlca);
    (void)grid.retrieve({settled.row.begin, settled.row.end});
    read_statistics(grid, u"项目单位", u"合计", statistics.grid, statistics.grid_total);
    vx::data_store report;
    if (desk::prepare_settlement_report(report, vx::sqlca,
                                        {.begin = settled.row.begin,
                                         .end = settled.row.end,
                                         .begin_number = settled.row.begin_number,
                                         .end_number = settled.row.end_number,
                                         .filled_in_by = administrator,
                                         .title = kind.title_after_settling}))
        read_statistics(report, u"收费代码", u"compute_2", statistics.report, statistics.report_total);
    else
        statistics.report_total = "not prepared";
    // A report that could not be prepared is not raised here: it goes to the oracle with no rows
    // and "not prepared" as its total. The oracle gets the statistics together with the kind, and
    // its findings come with the check() at the end of the step.
    oracle_.settled(kind.flag_length, std::move(statistics));
    return "settled " + said(*flag) + " from " + said(settled.row.begin_number) + " to " +
           said(settled.row.end_number);
}

// Goes through the daily dialog as an operator would: take the proposal, type a start where the
// books have none to follow on from, keep or type the end, plan, answer the picker and settle. A
// typed value that the desk refuses ends the attempt.
std::string desk_simulation::settle_day(const desk_step& step)
{
    // A centre settles a day once, mostly; now and then the administrator tries again the same day.
    const std::map<QString, std::int64_t>& settled = oracle_.flags(8);
    // The latest flag may also lie after today, since the picker is at times answered with a later
    // day and the clock may go back; that counts as settled too.
    if (!settled.empty() && settled.rbegin()->first >= desk::flag_of(vx::today(), 8) &&
        step.draws[6] % 4 != 0) {
        asking_ = false;
        return "settled today already";
    }
    const desk::daily_proposal proposal = desk::propose_daily(vx::sqlca);
    if (proposal.outcome == desk::daily_proposal::outcome::failed)
        return "the proposal failed";
    desk::condition_row row = proposal.row;
    const bool by_number = step.draws[0] % 2 == 1;
    std::string done = by_number ? "a day by number" : "a day by time";
    // An accepted check replaces the whole row, so that the next column is checked against what
    // this one made of it. A refused one leaves the row as it was.
    const auto type = [&](desk::condition_column column, const QString& text) {
        done += ", typed " + said(text);
        const desk::condition_check checked = desk::check_daily(vx::sqlca, row, column, text);
        if (checked.verdict == desk::verdict::accepted)
            row = checked.row;
        else
            done += " " + refused(checked.notice);
        return checked.verdict == desk::verdict::accepted;
    };
    const auto& receipts = oracle_.by_time();
    if (proposal.outcome == desk::daily_proposal::outcome::first_use) {
        if (receipts.empty()) {
            asking_ = false;
            return done + ": nothing charged";
        }
        // Mostly from the receipts after the latest period that the books hold settled, a month or a
        // year that holds the days deleted since; now and then from the first receipts of all.
        auto first = receipts.begin();
        // The upper bound is the first receipt strictly after the settled end, since one at the
        // end itself belongs to the settled period.
        if (const std::optional<QString> settled_end = oracle_.latest_settled_end();
            settled_end && step.draws[1] % 8 != 0)
            first = receipts.upper_bound(*settled_end);
        if (first == receipts.end()) {
            asking_ = false;
            return done + ": nothing charged since the latest settlement";
        }
        // Skips up to three receipts, but never all that are left, so `first` still points at a
        // receipt afterwards. The draw is divided by 8 because its remainder by 8 has just decided
        // where to begin.
        std::advance(first, step.draws[1] / 8 %
                                std::min<std::size_t>(
                                    4, static_cast<std::size_t>(std::distance(first, receipts.end()))));
        // By time: a while before a receipt, or halfway between it and the one before.
        vx::datetime start = *vx::parse_datetime(first->first) - seconds{step.draws[2] % 600};
        // Halfway between two receipts the start still takes in the later one and leaves out the
        // earlier one, as long as their times differ by more than a second or so.
        if (first != receipts.begin() && step.draws[2] % 2 == 0) {
            const vx::datetime before = *vx::parse_datetime(std::prev(first)->first);
            start = before + (*vx::parse_datetime(first->first) - before) / 2;
        }
        const bool begun = by_number ? type(desk::condition_column::begin_number,
                                            oracle_.receipts().at(first->second).number)
                                     : type(desk::condition_column::begin, vx::to_text(start));
        if (!begun)
            return done;
    }
    // 0 keeps the end that the row has, 1 types a time, and 2 types the time or number of one of
    // the twelve latest receipts. Where 0 finds no end in the row, one has to be typed after all.
    const std::uint32_t end = step.draws[3] % 3;
    if (end == 1 || (end == 0 && !row.end)) {
        // Typed: in the future, a while ago, or soon after a typed start, before the receipt after it.
        vx::datetime typed = step.draws[4] % 7 == 0 ? clock_.moment() + minutes{10}
                                                    : clock_.moment() - seconds{step.draws[4] % 36000};
        if (proposal.outcome == desk::daily_proposal::outcome::first_use && row.begin &&
            step.draws[4] % 2 == 0) {
            // The end falls within the gap between the start and the first receipt from there on,
            // at up to 99 hundredths of it: with a gap of 300 seconds and a draw of 80, 40
            // hundredths give 120 seconds after the start. Where no receipt follows, the gap
            // counts as a minute.
            const auto next = receipts.lower_bound(vx::to_text(*row.begin));
            const seconds gap =
                next == receipts.end() ? seconds{60} : *vx::parse_datetime(next->first) - *row.begin;
            // A receipt at the very start makes the gap 0; the least of one second keeps the end
            // after the start.
            typed = *row.begin + std::max(seconds{1}, gap * (step.draws[4] / 2 % 100) / 100);
        }
        // Where the proposal had an end but the row has none now, the present moment is typed in
        // its place; otherwise it is the time drawn above.
        const QString text = vx::to_text(end == 1 || !proposal.row.end ? typed : clock_.moment());
        if (!type(desk::condition_column::end, text))
            return done;
    } else if (end == 2) {
        const confirmed_receipt* last = receipt_back(step.draws[4], 12);
        if (last && !(by_number ? type(desk::condition_column::end_number, last->number)
                                : type(desk::condition_column::end, last->time)))
            return done;
    }

    const desk::settlement_kind& kind = desk::daily_settlement;
    const desk::settlement_plan plan = desk::plan_settlement(vx::sqlca, kind, row);
    if (plan.verdict != desk::verdict::accepted)
        return done + ": " + refused(plan.notice);
    // Five answers in eight accept the proposed day. The others pick today, one to three days
    // before the proposal, one to three days after today, or the latest stored day once more,
    // which tries a flag that is already taken.
    QString picked = vx::format(vx::value(plan.proposal), kind.proposal_format);
    const std::map<QString, std::int64_t>& stored = oracle_.flags(8);
    switch (step.draws[5] % 8) {
    case 5:
        picked = vx::to_text(vx::today());
        break;
    case 6:
        picked = vx::to_text(plan.proposal - days{step.draws[6] % 3 + 1});
        break;
    case 7:
        // The test for an empty map comes first, as the other branch reads the last stored flag.
        picked = stored.empty() || step.draws[6] % 2
                     ? vx::to_text(vx::today() + days{step.draws[6] % 3 + 1})
                     : vx::to_text(*desk::first_day_of_flag(stored.rbegin()->first));
        break;
    default:
        break;
    }
    return done + " under " + said(picked) + ": " + book(kind, row, picked);
}

// As a centre closes its books: the calendar month (year) of the first day (month) that no roll-up holds,
// or the one after the latest roll-up's, once it is over, from that day (month) to the last of the
// period (its December). Nothing where no such period is over yet.
std::string desk_simulation::settle_calendar_rollup(int flag_length)
{
    const desk::settlement_kind& kind = kind_of(flag_length);
    const bool months = flag_length == 6;
    const std::map<QString, std::int64_t>& below = oracle_.flags(flag_length + 2);
    // The first lower row after the end of the latest roll-up. Where there is no roll-up yet, the
    // empty text sorts before every flag and the search begins at the very first row.
    const auto first = below.upper_bound(oracle_.latest_end_flag(flag_length).value_or(""));
    const std::map<QString, std::int64_t>& own = oracle_.flags(flag_length);
    if (first == below.end()) {
        asking_ = false;
        return "nothing to roll up";
    }
    // The first digits of a lower flag name its period: the day 20240115 belongs to 202401, the
    // month 202401 to 2024.
    QString period = first->first.left(flag_length);
    // A roll-up may already be stored under this period or a later one although the row is not in
    // it. The period after that is taken then, so that no flag is used twice.
    if (!own.empty() && own.rbegin()->first >= period)
        period = next_period(own.rbegin()->first);
    if (period >= desk::flag_of(vx::today(), flag_length)) {
        asking_ = false;
        return "the period of " + said(period) + " is not over";
    }
    // For a month, the last stored day before the next period: 20240131 sorts before 202402, and
    // 202402 before 20240201. The row in `first` always lies before that bound, so there is one to
    // step back to. For a year it is the flag of December, 202412 for 2024.
    const QString last = months ? std::prev(below.lower_bound(next_period(period)))->first : period + "12";
    if (!months && below.rbegin()->first < last) {
        asking_ = false;
        return "the December of " + said(period) + " is not settled";
    }
    const auto written = [months](const QString& flag) {
        const QString text = vx::to_text(*desk::first_day_of_flag(flag));
        return months ? text : text.left(7);
    };
    std::string done = std::string(months ? "the month " : "the year ") + said(period);
    desk::condition_row row;
    // The start goes first, and the end is checked against the row that the start's check
    // returned.
    for (const auto& [column, flag] : {std::pair{desk::condition_column::begin, first->first},
                                       std::pair{desk::condition_column::end, last}}) {
        const desk::condition_check checked = desk::check_rollup(vx::sqlca, kind, row, column, written(flag));
        done += ", typed " + said(written(flag));
        if (checked.verdict != desk::verdict::accepted)
            return done + " " + refused(checked.notice);
        row = checked.row;
    }
    const desk::settlement_plan plan = desk::plan_settlement(vx::sqlca, kind, row);
    if (plan.verdict != desk::verdict::accepted)
        return done + ": " + (plan.verdict == desk::verdict::refused ? refused(plan.notice) : "failed");
    // The picker is answered with a full date, from which the flag is cut: the first of the month
    // for a month, the first of December for a year, so 2024 is picked as 1 December 2024.
    const QString picked = vx::format(vx::value(*desk::first_day_of_flag(months ? period : period + "1201")),
                                      kind.proposal_format);
    return done + " under " + said(picked) + ": " + book(kind, row, picked);
}

// Five times in six the books are closed by the calendar. The sixth time the operator improvises
// with ranges and flags that may overlap, leave gaps or be taken, which the desk has to accept or
// refuse by its own rules.
std::string desk_simulation::settle_rollup(const desk_step& step, int flag_length)
{
    if (step.draws[7] % 6 != 0)
        return settle_calendar_rollup(flag_length);
    const desk::settlement_kind& kind = kind_of(flag_length);
    const int lower = flag_length + 2;
    // Here `months` tells that the rows below are months, which is so for a year. In
    // settle_calendar_rollup() the same name tells that the roll-up itself is a month.
    const bool months = flag_length == 4;
    const desk::rollup_proposal proposal = desk::propose_rollup(vx::sqlca, kind);
    if (proposal.failed)
        return "the proposal failed";
    const std::map<QString, std::int64_t>& below = oracle_.flags(lower);
    // A day (for a month) or a month (for a year) as the operator types it.
    const auto written = [months](vx::date day) {
        const QString text = vx::to_text(day);
        return months ? text.left(7) : text;
    };
    // A date at or near one of the forty latest lower rows, or nothing where there are none.
    // Divisions by 64, 128 and 512 take the choices from different parts of the one draw.
    const auto typed_near = [&](std::uint32_t draw) -> std::optional<vx::date> {
        if (below.empty())
            return std::nullopt;
        const std::size_t back = draw % std::min<std::size_t>(40, below.size());
        vx::date day = *desk::first_day_of_flag(std::prev(below.end(), static_cast<long>(back) + 1)->first);
        // A year closes on a December, which the operator types as often as not.
        if (months && draw / 64 % 2 == 0)
            return local_days{year_month_day{day}.year() / December / 1};
        switch (draw / 128 % 3) {
        case 1:
            // A month's row stands for its first day, and 31 days on from there always lies in the
            // next month. Going back, 28 days are enough to reach the month before; the day that
            // comes out does not matter, because written() cuts it off.
            day += days{(months ? 31 : 1) * static_cast<int>(draw / 512 % 3 + 1)};
            break;
        case 2:
            day -= days{(months ? 28 : 1) * static_cast<int>(draw / 512 % 3 + 1)};
            break;
        default:
            break;
        }
        return day;
    };
    desk::condition_row row;
    std::string done = flag_length == 6 ? "a month" : "a year";
    bool next_to = false;
    // Types one end of the range and tells whether the desk took it. The draw's remainder by 4
    // decides: 0 types near the stored rows, 1 right next to them where such a row exists, and 2
    // or 3 keep the proposal or, for a start without one, take the first row not rolled up. The
    // rest of the draw goes to typed_near().
    const auto type = [&](desk::condition_column column, std::optional<vx::date> proposed,
                          std::uint32_t draw) {
        std::optional<vx::date> day = proposed && draw % 4 != 0 ? proposed : typed_near(draw / 4);
        const bool begin = column == desk::condition_column::begin;
        // With nothing proposed, the first roll-up of its kind is mostly typed from the first lower
        // settlement that no roll-up holds.
        if (begin && !proposed && draw % 4 >= 2) {
            const std::optional<QString> first = oracle_.first_unrolled(lower);
            day = first ? desk::first_day_of_flag(*first) : std::nullopt;
        }
        // Now and then the operator types right next to the settlements there are: a start the day
        // (month) after the latest roll-up, an end the day (month) before the first row not rolled up.
        // One who typed the start so types the end so as often as not.
        if (draw % 4 == 1 || (!begin && next_to && draw % 2 == 0)) {
            const std::optional<QString> next =
                begin ? oracle_.latest_end_flag(flag_length) : oracle_.first_unrolled(lower);
            if (next) {
                // For a year whose latest roll-up ends with 202403, 31 days after 1 March is 1
                // April, so the start is typed as April. For an end with 202406 the first not
                // rolled up, the day before 1 June is 31 May, so it is typed as May.
                day = *desk::first_day_of_flag(*next) + days{begin ? (months ? 31 : 1) : -1};
                next_to = true;
            }
        }
        if (!day) {
            done += ", nothing to type";
            return false;
        }
        done += (proposed && day == proposed ? ", proposed " : ", typed ") + said(written(*day));
        const desk::condition_check checked = desk::check_rollup(vx::sqlca, kind, row, column, written(*day));
        if (checked.verdict == desk::verdict::accepted)
            row = checked.row;
        else
            done += " " + refused(checked.notice);
        return checked.verdict == desk::verdict::accepted;
    };
    // The end is typed only after the start was accepted; a refusal of either leaves nothing to
    // plan.
    if (!type(desk::condition_column::begin, proposal.begin, step.draws[0]) ||
        !type(desk::condition_column::end, proposal.end, step.draws[1]))
        return done;

    const desk::settlement_plan plan = desk::plan_settlement(vx::sqlca, kind, row);
    if (plan.verdict != desk::verdict::accepted)
        return done + ": " + (plan.verdict == desk::verdict::refused ? refused(plan.notice) : "failed");
    QString picked = vx::format(vx::value(plan.proposal), kind.proposal_format);
    const std::map<QString, std::int64_t>& stored = oracle_.flags(flag_length);
    const year_month_day proposed{plan.proposal};
    // Half of the answers accept the proposal. The others pick today, a period before or after the
    // proposed one, or the latest stored flag once more; without a stored one the proposal stands.
    switch (step.draws[2] % 8) {
    case 5:
        picked =
            vx::format(vx::value(vx::date{proposed.year() / proposed.month() / 1} +
                                 days{(months ? 366 : 31) * static_cast<int>(step.draws[3] % 2 ? 1 : -1)}),
                       kind.proposal_format);
        break;
    case 6:
        if (!stored.empty())
            picked =
                vx::format(vx::value(*desk::first_day_of_flag(stored.rbegin()->first)), kind.proposal_format);
        break;
    case 4:
    case 7:
        picked = vx::format(vx::value(vx::today()), kind.proposal_format);
        break;
    default:
        break;
    }
    return done + " under " + said(picked) + ": " + book(kind, row, picked);
}

// Now and then the administrator deletes several, the latest first, each saved before the next.
// Mostly days, and those now and then: a centre keeps most of what it settled. An administrator who takes
// back the latest day (month) where the latest month (year) holds it mostly takes back the roll-ups above it
// first, newest first; one who finds a roll-up that holds a row deleted since, which stands in the way of
// every later row below it, mostly takes that back too.
std::string desk_simulation::delete_latest(const desk_step& step)
{
    // One draw in 64 asks for a year, one for a month, and the other 62 for a day.
    const std::uint32_t pick = step.draws[0] % 64;
    const int length = pick == 0 ? 4 : pick == 1 ? 6 : 8;
    std::vector<int> lengths{length};
    const std::map<QString, std::int64_t>& days = oracle_.flags(8);
    const std::map<QString, std::int64_t>& months = oracle_.flags(6);
    const std::optional<QString> month_end = oracle_.latest_end_flag(6);
    const std::optional<QString> year_end = oracle_.latest_end_flag(4);
    // The end of a month's range is a day's flag and that of a year's range a month's flag, so
    // each is compared with the latest row of the kind below, as texts of the same length.
    const bool day_in_month = !days.empty() && month_end && days.rbegin()->first <= *month_end;
    const bool month_in_year = !months.empty() && year_end && months.rbegin()->first <= *year_end;
    // The roll-up ends after the latest row that is still stored, so the row it ended with has
    // been deleted: a month up to 20240131 where the latest day left is 20240130.
    const bool stale_month = month_end && (days.empty() || days.rbegin()->first < *month_end);
    const bool stale_year = year_end && (months.empty() || months.rbegin()->first < *year_end);
    const bool day_taken_back = length == 8 && day_in_month;
    // A day is taken back now and then, one of a month closed already seldom.
    if (length == 8 && step.draws[5] % (day_taken_back ? 8 : 4) != 0) {
        asking_ = false;
        return day_taken_back ? "the latest day is in a closed month, and stays" : "the latest day stays";
    }
    const bool month_taken_back = (length == 6 && month_in_year) || stale_month || day_taken_back;
    // Three times in four the request is replaced by a list from the top down: year, month, day,
    // each only where it stands in the way. The day is in it only where it was asked for and a
    // month holds it; where a stale month was found, that month goes and the day stays.
    if (step.draws[4] % 4 != 0 && (month_taken_back || stale_year)) {
        lengths.clear();
        if (stale_year || (month_taken_back && month_in_year))
            lengths.push_back(4);
        if (month_taken_back)
            lengths.push_back(6);
        if (day_taken_back)
            lengths.push_back(8);
    }
    // One request in eight for a single kind asks for one to six deletions in a row. A list of
    // several kinds takes one of each.
    const std::uint32_t times = lengths.size() == 1 && step.draws[2] % 8 == 0 ? step.draws[3] % 6 + 1 : 1;
    std::string done;
    for (const int each : lengths) {
        for (std::uint32_t time = 0; time < times; ++time) {
            std::string deleted = delete_one(each, step.draws[1] % 6 == 0);
            // Success is read off the end of the text, so delete_one() has to end it with exactly
            // these words. The first deletion that fails stops the rest, since what comes later in
            // the list relies on it.
            const bool gone = deleted.ends_with(": deleted");
            done += deleted + "; ";
            if (!gone)
                return done;
        }
    }
    return done;
}

// Deletes the last settlement listed for the kind or, with `before_latest`, the one before it
// where there are two, which the desk has to rule on. The list is fetched anew on each call, so
// that a deletion just saved is no longer in it.
std::string desk_simulation::delete_one(int length, bool before_latest)
{
    const desk::settlement_kind& kind = kind_of(length);
    std::string done;
    {
        vx::data_store list(u"dw_jiezhangjilu");
        list.set_transaction(vx::sqlca);
        // The list as its find proposes it, the settlements of the kind's last few days, months or
        // years; where that finds none, the administrator looks further back.
        int count = list.retrieve({desk::flag_of(vx::today() - days{kind.find_days}, length),
                                   desk::flag_of(vx::today(), length), length});
        if (count == 0)
            count = list.retrieve({"0", "99999999", length});
        if (count < 1) {
            // Nothing to delete counts as not asked, unless an earlier deletion of the same step
            // went through; that one has to stay counted as asked and done.
            asking_ = done_;
            return done + "no settlement of length " + std::to_string(length);
        }
        const int row = before_latest && count > 1 ? count - 1 : count;
        const QString flag = list.item(row, u"标志").text();
        done += "deleting " + said(flag);
        if (const desk::deletion_ruling may = desk::may_delete(vx::sqlca, kind, flag);
            may.verdict != desk::verdict::accepted)
            return done + ": " + refused(may.notice);
        // This takes the row out of the list only; the books change when save_deletions() is
        // accepted, and only then is the oracle told.
        list.delete_row(row);
        const desk::deletion_ruling saved = desk::save_deletions(vx::sqlca, kind, list);
        if (saved.verdict != desk::verdict::accepted)
            return done + ": " + (saved.verdict == desk::verdict::refused ? refused(saved.notice) : "failed");
        oracle_.deleted(flag);
        done_ = true;
        done += ": deleted";
    }
    return done;
}

// Looks for a kind of step that the desk stopped carrying out, although each single refusal may
// have looked proper. It is meant for the end of a run, when asked_ holds all the steps.
std::optional<broken> desk_simulation::stayed_alive() const
{
    // Per kind: asked and done before the last quarter of the steps asked, and in it.
    std::map<step_kind, std::array<long, 4>> counts;
    // The quarter is taken over all the steps asked together and not per kind: of 103 the first 78
    // count as before and the last 25 as the end.
    const std::size_t last_quarter = asked_.size() - asked_.size() / 4;
    for (std::size_t index = 0; index < asked_.size(); ++index) {
        std::array<long, 4>& count = counts[asked_[index].kind];
        // Selects the pair of counters, 0 and 1 for before, 2 and 3 for the end. The names
        // unpacked below depend on this order.
        const int part = index < last_quarter ? 0 : 2;
        ++count[part];
        count[part + 1] += asked_[index].done ? 1 : 0;
    }
    for (const auto& [kind, count] : counts) {
        const auto [asked_before, done_before, asked_after, done_after] = count;
        // Asked a score of times and never done; fewer asks tell nothing either way.
        if (done_before + done_after == 0 && asked_before + asked_after >= 20)
            return broken{"the desk stays alive", std::string(name_of(kind)) + " was asked " +
                                                      std::to_string(asked_before + asked_after) +
                                                      " times and never done"};
        // The rate at which it was done before, over what was asked of it at the end. A desk working as
        // before falls under a quarter of 12 about once in two thousand, and more rarely where more are
        // expected.
        const double expected = asked_before > 0 ? double(done_before) * asked_after / asked_before : 0;
        // With 40 done of 80 asked before and 30 asked at the end, 15 are expected: 3 done gives
        // 12, which is below 15 and breaks the rule, while 4 done gives 16 and passes. Where
        // nothing was asked before, 0 is expected and this test stays silent.
        if (expected >= 12 && done_after * 4 < expected)
            return broken{"the desk stays alive",
                          std::string(name_of(kind)) + " was done " + std::to_string(done_after) +
                              " times of " + std::to_string(asked_after) + " in the last quarter, where " +
                              std::to_string(static_cast<long>(expected)) + " were to be expected"};
    }
    return std::nullopt;
}

// The browser over a stretch of the latest receipts, as the cashier lists it.
std::optional<broken> desk_simulation::browse(const desk_step& step)
{
    // Starts from one of the 25 latest receipts, drawn from the step's last number; before the
    // first receipt there is nothing to list.
    const confirmed_receipt* from = receipt_back(step.draws[7], 25);
    if (!from)
        return std::nullopt;
    const vx::datetime begin = *vx::parse_datetime(from->time) - seconds{step.draws[7] / 32 % 90};
    // Ends now, or half an hour or an hour earlier, so that the latest receipts are at times left
    // out. The clock may have been set back behind the chosen receipt, hence the later of the two.
    // The end can still fall before the start, and the oracle judges that list too.
    const vx::datetime end = std::max(clock_.moment(), begin) - seconds{step.draws[7] / 4096 % 3 * 1800};
    vx::data_store list(u"dw_shoufeiqingkuang");
    list.set_transaction(vx::sqlca);
    const int count = list.retrieve({begin, end});
    std::map<QString, QString> listed;
    for (int row = 1; row <= count; ++row)
        listed[list.item(row, u"发票编号").text()] = shown(list, row, u"单据金额");
    // The oracle gets the limits as the texts it files receipts by. An empty list shows no total,
    // which is passed on as an empty text.
    return oracle_.browsed(vx::to_text(begin), vx::to_text(end), listed,
                           count > 0 ? shown(list, 1, u"汇总合计") : QString());
}

} // namespace robustness
