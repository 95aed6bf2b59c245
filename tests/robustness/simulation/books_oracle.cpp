/*
 * Holds the books to what the desk confirmed. The caller reports receipts, voids, settlements and
 * deletions as the desk confirms them, then calls check(), which rereads the rows that the
 * triggers logged and compares them with the oracle's own copies and sums in fen. A report has to
 * come before the check that meets its rows, since a row without one breaks a rule. The settlement
 * rules are kept up through counters and sorted files, and computed again in full as a
 * cross-check. Printed receipts, the browser and the statistics are compared with the same
 * confirmed receipts.
 */
#include "books_oracle.h"

#include "runtime/core/decimal.h"
#include "tests/support/amount_in_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace robustness {

namespace {

// Each of these tables gets triggers, and reread() tells them apart by name, taking whatever is
// not one of the other three for 结帐记录. A table added here needs a branch of its own there.
const char* const watched[] = {"发票记录", "收费记录", "结帐记录", "发票使用情况"};

std::string text(const QString& shown)
{
    return shown.toStdString();
}

// The result always holds a value, so a rule can return it directly; an empty optional elsewhere
// means that the rule holds.
std::optional<broken> breaks(std::string rule, const QString& detail)
{
    return broken{std::move(rule), text(detail)};
}

/// A stored or shown figure in fen; nothing where it is no figure or finer than a fen.
std::optional<std::int64_t> fen_of(const vx::value& figure)
{
    // Quantities are read through here too: two decimal places of a piece make hundredths, so 1.25
    // pieces become 125 just as 1.25 yuan become 125 fen.
    const std::optional<vx::decimal> exact = figure.to_decimal();
    // A figure such as 12.345 differs from itself rounded to two places and is turned away, so
    // that it cannot be rounded into a match.
    if (!exact || exact->rounded(2) != *exact)
        return std::nullopt;
    return exact->units(2);
}

std::optional<std::int64_t> fen_of_text(const QString& shown)
{
    const std::optional<vx::decimal> exact = vx::decimal::parse(shown);
    if (!exact || exact->rounded(2) != *exact)
        return std::nullopt;
    return exact->units(2);
}

QString fen_text(std::optional<std::int64_t> fen)
{
    return fen ? QString::number(*fen) + " fen" : QString("nothing");
}

// The length of a flag tells the kind of a settlement: 8 for a day, 6 for a month, 4 for a year.
bool is_day(const QString& flag)
{
    return flag.size() == 8;
}

// From a year (4) to its months (6), or from a month to its days (8). A day has no lower kind, so
// callers ask only for roll-ups.
int lower_length(int flag_length)
{
    return flag_length + 2;
}

/// A total as the grid and the report show it, "合计金额:12.30" or "合计金额:12.30元", in fen.
std::optional<std::int64_t> total_fen(QString shown)
{
    // Takes all that follows the first colon: 合计金额:12.30元 leaves 12.30元, then 12.30, then 1230
    // fen. A text without a colon leaves nothing to read.
    shown = shown.section(':', 1);
    if (shown.endsWith("元"))
        shown.chop(1);
    return fen_of_text(shown);
}

} // namespace

std::int64_t line_fen(const typed_line& line)
{
    // Hundredths of a piece × fen is in hundredths of a fen.
    const std::int64_t units = line.hundredths * line.price_fen;
    // Rounds half a fen away from zero. Integer division drops the remainder towards zero, so the
    // half must carry the sign: 1.25 pieces at 10 fen are 1250, then 1300 / 100 = 13 fen; the
    // refund of them is -1250, then -1300 / 100 = -13. Adding 50 to both would give -12.
    return (units >= 0 ? units + 50 : units - 50) / 100;
}

std::int64_t confirmed_receipt::printed_fen() const
{
    // Sums lines that are already rounded, and does not round the sum: two lines of 12.5 fen come
    // to 13 + 13 = 26, not 25. The day, browser and receipt rules all rest on this figure.
    return std::accumulate(lines.begin(), lines.end(), std::int64_t{0},
                           [](std::int64_t sum, const typed_line& line) { return sum + line_fen(line); });
}

// Compares what the table stores. The `id` and `held` of a settlement are the oracle's own and are
// left out, as a row just read has neither. An absent amount is not equal to an amount of 0.
bool books_oracle::settlement::same_columns(const settlement& other) const
{
    return std::tie(settled_at, begin, end, begin_number, end_number, operator_name, flag, begin_flag,
                    end_flag, amount) == std::tie(other.settled_at, other.begin, other.end,
                                                  other.begin_number, other.end_number, other.operator_name,
                                                  other.flag, other.begin_flag, other.end_flag, other.amount);
}

// Makes a log table and three triggers on each watched table. A trigger writes in the transaction
// of the change that fires it, so a change rolled back leaves no log row either. It runs once on a
// database: the table and triggers are created without asking whether they exist.
void books_oracle::install_change_log(vx::transaction& books)
{
    bool written =
        books.execute("create table 核对记录 (序号 integer primary key, 表名 text, 行号 integer)").ok();
    for (const char* table : watched) {
        for (const char* event : {"insert", "update", "delete"}) {
            // A delete trigger has no `new` row to name, so it logs the old rowid.
            const QString row = QString(event) == "delete" ? "old.rowid" : "new.rowid";
            // An update may move a row to another rowid. Logging the old one as well lets reread()
            // find that place empty and drop its copy.
            const QString also = QString(event) == "update" ? QString(", ('%1', old.rowid)").arg(table) : "";
            written =
                written && books
                               .execute(QString("create trigger 核对_%1_%2 after %2 on %1 begin insert into "
                                                "核对记录 (表名, 行号) values ('%1', %3)%4; end")
                                            .arg(table, event, row, also))
                               .ok();
        }
    }
    EXPECT_TRUE(written && books.commit()) << text(books.error_text());
}

books_oracle::books_oracle(const QString& path)
{
    // The oracle reads through this connection of its own, not through the desk's.
    EXPECT_TRUE(books_.connect_to_file(path)) << text(books_.error_text());
    // The books received before the log began.
    std::vector<std::int64_t> received;
    // Only the register is read up front. Receipts become known through charged(), and settlements
    // through the log.
    EXPECT_TRUE(books_.select_rows("select rowid from 发票使用情况", {}, [&](std::span<vx::value> row) {
        received.push_back(*row[0].to_integer());
    }));
    // The rowids are gathered first, so that each reread() runs its select after the one above has
    // finished.
    for (const std::int64_t rowid : received)
        register_.reread(books_, rowid);
}

// Files a confirmed receipt by number, time and serial, booked by no day yet. Times have to differ
// between receipts, as by_time_ keeps one serial for each. A number used before is only noted
// here; check() reports it.
void books_oracle::charged(confirmed_receipt receipt)
{
    touched_receipts_.insert(receipt.serial);
    // Numbers of one width and value are one form, however their books were received.
    if (!numbers_.insert({receipt.number.size(), receipt.number.toLongLong()}).second)
        number_used_twice_ = receipt.number;
    by_number_[receipt.number] = receipt.serial;
    by_time_[receipt.time] = receipt.serial;
    booked_[receipt.serial] = 0;
    unbooked_.insert(receipt.time);
    // The serial is copied out before the receipt is moved into the map.
    const std::int64_t serial = receipt.serial;
    receipts_[serial] = std::move(receipt);
}

// The serial must have been through charged(), or at() throws. The receipt keeps its number, its
// time and its place in the days that hold it; only sums taken from now on leave it out.
void books_oracle::voided(std::int64_t serial)
{
    touched_receipts_.insert(serial);
    receipts_.at(serial).voided = true;
}

// Remembers one settlement until the next check(), which expects exactly one new row with a flag
// of this length. A second call before that check replaces the first.
void books_oracle::settled(int flag_length, settlement_statistics shown)
{
    pending_settlement_ = flag_length;
    pending_statistics_ = std::move(shown);
}

void books_oracle::deleted(const QString& flag)
{
    // The order is kept, because each deletion must take the latest row of its kind as the books
    // stand at its turn.
    pending_deletions_.push_back(flag);
}

const std::map<QString, std::int64_t>& books_oracle::flags(int flag_length) const
{
    // A kind without rows answers with this shared empty map, so that a const lookup adds no entry
    // to flags_.
    static const std::map<QString, std::int64_t> none;
    const auto found = flags_.find(flag_length);
    return found == flags_.end() ? none : found->second;
}

std::optional<QString> books_oracle::latest_end_flag(int flag_length) const
{
    // Ranges of a kind do not overlap, so the one that starts last ends last.
    const auto found = starts_.find(flag_length);
    if (found == starts_.end() || found->second.empty())
        return std::nullopt;
    return settlements_.at(found->second.rbegin()->second).end_flag;
}

// Each kind is asked, since a roll-up can remain stored after days it covered are deleted, and its
// end is then the later one. Times compare as text, and the empty text lies before all of them.
std::optional<QString> books_oracle::latest_settled_end() const
{
    std::optional<QString> latest;
    for (const auto& [length, starts] : starts_) {
        if (!starts.empty())
            latest = std::max(latest.value_or(""), settlements_.at(starts.rbegin()->second).end);
    }
    return latest;
}

std::optional<QString> books_oracle::next_number() const
{
    // A number counts as used once its receipt was charged, voided or not, as by_number_ never
    // drops an entry.
    return register_.next_number([this](const QString& number) { return by_number_.contains(number); });
}

std::optional<QString> books_oracle::first_unrolled(int lower_length) const
{
    const std::map<QString, std::int64_t>& lower = flags(lower_length);
    // With lower rows a to e and the latest roll-up ending at c, this finds d. Without a roll-up
    // the search starts from the empty text, which comes before every flag, and finds the first
    // row of all.
    const auto first = lower.upper_bound(latest_end_flag(lower_length - 2).value_or(""));
    return first == lower.end() ? std::nullopt : std::optional(first->first);
}

std::optional<books_oracle::settlement> books_oracle::read_settlement(std::int64_t rowid)
{
    std::optional<settlement> found;
    const bool read = books_.select_rows("select 结帐时间, 开始时间, 截止时间, 开始票号, 截止票号, 结帐人员, "
                                         "标志, 开始标志, 截止标志, 结帐金额 "
                                         "from 结帐记录 where rowid = ?1",
                                         {rowid}, [&](std::span<vx::value> row) {
                                             found = settlement{row[0].text(), row[1].text(), row[2].text(),
                                                                row[3].text(), row[4].text(), row[5].text(),
                                                                row[6].text(), row[7].text(), row[8].text()};
                                             // An amount finer than a fen matches nothing the oracle adds up.
                                             if (!row[9].is_null())
                                                 found->amount = fen_of(row[9]).value_or(-1'000'000'000'000);
                                         });
    EXPECT_TRUE(read) << text(books_.error_text());
    // Empty where the row is gone, which reread() takes for a deletion. A failed read is reported
    // by the expectation above.
    return found;
}

// Takes in the rows that the log names since the last check.
std::optional<broken> books_oracle::reread()
{
    // The log says which row was written, not what it holds. Each row is therefore read as it
    // stands now, and one both inserted and deleted since the last check simply reads as absent.
    std::vector<std::pair<QString, std::int64_t>> logged;
    if (!books_.select_rows("select 序号, 表名, 行号 from 核对记录 where 序号 > ?1 order by 序号",
                            {last_logged_}, [&](std::span<vx::value> row) {
                                // Moves on with each log row, so the next check starts behind the
                                // last one taken in.
                                last_logged_ = *row[0].to_integer();
                                logged.emplace_back(row[1].text(), *row[2].to_integer());
                            }))
        return breaks("the books can be read", books_.error_text());
    for (const auto& [table, rowid] : logged) {
        if (table == "发票记录") {
            // The copy is dropped before the row is read, and only a row that is found makes a new
            // one; a deleted header thus stays out of headers_. The logged rowid is looked up as
            // 流水编号 and used as the receipt's serial, so the three have to be the same number.
            headers_.erase(rowid);
            touched_receipts_.insert(rowid);
            (void)books_.select_rows(
                "select 发票编号, 发生时间, 姓名, 收费人员, 作废, 科室 from 发票记录 where 流水编号 = ?1",
                {rowid}, [&](std::span<vx::value> row) {
                    QStringList& header = headers_[rowid];
                    for (const vx::value& column : row)
                        header.push_back(column.text());
                });
        } else if (table == "收费记录") {
            // A line may have been changed, moved to another receipt or deleted. Its old copy
            // leaves the number it stood under, and that receipt is marked for comparison, as it
            // may have lost a line.
            if (const auto old = lines_.find(rowid); old != lines_.end()) {
                auto& held = lines_by_number_[old->second.number];
                // Erases through an iterator to take out one line. Erasing by value would remove
                // every equal line of a receipt that charges the same item twice.
                held.erase(held.find(old->second.line));
                if (const auto serial = by_number_.find(old->second.number); serial != by_number_.end())
                    touched_receipts_.insert(serial->second);
                lines_.erase(old);
            }
            // Set within the callback, which cannot return from reread() itself, and handed on
            // once the select is over.
            std::optional<broken> unreadable;
            (void)books_.select_rows(
                "select 发票编号, 收费代码, 数量, 价格 from 收费记录 where id = ?1", {rowid},
                [&](std::span<vx::value> row) {
                    const std::optional<std::int64_t> hundredths = fen_of(row[2]);
                    const std::optional<std::int64_t> price = fen_of(row[3]);
                    if (!hundredths || !price)
                        unreadable = breaks("every line is stored whole", "line " + QString::number(rowid) +
                                                                              " holds " + row[2].text() +
                                                                              " × " + row[3].text());
                    stored_line stored{row[0].text(),
                                       {row[1].text(), hundredths.value_or(0), price.value_or(0)}};
                    lines_by_number_[stored.number].insert(stored.line);
                    // The line is tied to a receipt by its number, so charged() must have named
                    // that number before this check.
                    const auto serial = by_number_.find(stored.number);
                    if (serial == by_number_.end())
                        unreadable =
                            breaks("nothing unconfirmed is stored",
                                   "a line of receipt " + stored.number + ", which was never charged");
                    else
                        touched_receipts_.insert(serial->second);
                    lines_[rowid] = std::move(stored);
                });
            if (unreadable)
                return unreadable;
        } else if (table == "发票使用情况") {
            register_.reread(books_, rowid);
        } else {
            // The old copy goes, and the row is marked even where nothing is read in its place.
            // Without the mark, adopt_changes() would not look at a settlement that disappeared.
            stored_settlements_.erase(rowid);
            touched_settlements_.insert(rowid);
            if (std::optional<settlement> read = read_settlement(rowid))
                stored_settlements_[rowid] = std::move(*read);
        }
    }
    return std::nullopt;
}

// Compares one receipt both ways: stored but not confirmed, and confirmed but missing or
// different. A serial found on neither side breaks nothing.
std::optional<broken> books_oracle::compare_receipt(std::int64_t serial)
{
    const auto confirmed = receipts_.find(serial);
    const auto stored = headers_.find(serial);
    if (confirmed == receipts_.end())
        return stored == headers_.end()
                   ? std::nullopt
                   : breaks("nothing unconfirmed is stored", "receipt " + stored->second[0] + " of " +
                                                                 stored->second[1] + " was never confirmed");
    const confirmed_receipt& receipt = confirmed->second;
    if (stored == headers_.end())
        return breaks("every confirmed receipt is stored whole", "receipt " + receipt.number + " is gone");
    // The order must be that of the select in reread(), since the two lists are compared position
    // by position.
    const QStringList expected = {
        receipt.number,    receipt.time, receipt.payer, receipt.cashier, receipt.voided ? "1" : "0",
        receipt.department};
    if (stored->second != expected)
        return breaks("every confirmed receipt is stored whole", "receipt " + receipt.number + " holds " +
                                                                     stored->second.join(" ") + " where " +
                                                                     expected.join(" ") + " was confirmed");
    // A multiset, because the order in which lines are stored does not matter but their number
    // does: two equal lines must be stored twice.
    const std::multiset<typed_line> lines(receipt.lines.begin(), receipt.lines.end());
    // A number with no entry is right only for a receipt charged without lines.
    const auto held = lines_by_number_.find(receipt.number);
    if (held == lines_by_number_.end() ? !lines.empty() : held->second != lines)
        return breaks("every confirmed receipt is stored whole",
                      "receipt " + receipt.number + " holds other lines than were charged");
    for (const typed_line& line : receipt.lines) {
        // A quantity of zero needs leave just as a negative one does.
        if (line.hundredths <= 0 && !receipt.authorised)
            return breaks("a refund is stored only where it was allowed",
                          "receipt " + receipt.number + " holds " + line.code + " × " +
                              QString::number(line.hundredths / 100.0) +
                              " without the administrator's leave");
    }
    return std::nullopt;
}

// Works out from the oracle's own receipts or rows what a newly stored settlement should hold,
// compares the two, then gives the row an id and files it. `stored` is completed in place with
// what it holds, so the copy in stored_settlements_ has it too.
std::optional<broken> books_oracle::adopt_settlement(std::int64_t rowid, settlement& stored)
{
    const QString named = "settlement " + stored.flag + " (" + stored.begin + " to " + stored.end + ")";
    // A begin equal to the end passes: both ends belong to the period, so it covers one moment.
    if (!(stored.begin <= stored.end))
        return breaks("no settlement starts after its end", named);
    // Starts as a copy, so that the columns not worked out below, such as the operator and the
    // time of settling, compare equal.
    settlement expected = stored;
    if (is_day(stored.flag)) {
        std::int64_t fen = 0;
        expected.held.clear();
        // First and last by time, not by the value of the number, since by_time_ is walked in
        // order of time.
        QString first, last;
        for (auto at = by_time_.lower_bound(stored.begin); at != by_time_.end() && at->first <= stored.end;
             ++at) {
            const confirmed_receipt& receipt = receipts_.at(at->second);
            if (first.isEmpty())
                first = receipt.number;
            last = receipt.number;
            // A day takes in every header of its period, voided ones too; it adds up those charged.
            expected.held.push_back(receipt.serial);
            if (receipt.voided)
                continue;
            fen += receipt.printed_fen();
        }
        expected.amount = stored.amount ? std::optional(fen) : std::nullopt;
        // A period without any receipt leaves `first` empty and is refused here as well.
        if (first.isEmpty() || stored.begin_number != first || stored.end_number != last)
            return breaks("a day's numbers are the first and the last of its receipts",
                          named + " from " + stored.begin_number + " to " + stored.end_number +
                              ", its receipts from " + first + " to " + last);
        // An absent amount counts as 0, so it passes only where the charged receipts come to 0, as
        // on a day whose receipts are all voided.
        if (stored.amount.value_or(0) != fen)
            return breaks("a day holds the printed amounts of its charged receipts",
                          named + " holds " + fen_text(stored.amount) + ", its receipts were printed for " +
                              fen_text(fen));
    } else {
        const int lower = lower_length(stored.flag.size());
        // The rows whose flags lie in the range, both ends included. Only rows already adopted
        // count, as only those have an id and checked amounts.
        std::vector<std::pair<QString, std::int64_t>> covered;
        for (const auto& [id, row] : stored_settlements_) {
            if (row.flag.size() == lower && stored.begin_flag <= row.flag && row.flag <= stored.end_flag &&
                settlements_.contains(id))
                covered.emplace_back(row.flag, id);
        }
        // In order of flag, so that the front and the back are the rows whose begin and end the
        // roll-up must carry.
        std::sort(covered.begin(), covered.end());
        // Its start leaves no lower row behind, after the roll-up before it (or before it all).
        QString before;
        // Finds the nearest roll-up of the same kind that ends before this one starts. With
        // roll-ups ending at c and f and this one starting at h, `before` is f, and a lower row g
        // is left behind. Without an earlier roll-up it stays empty, so any lower row before the
        // start counts.
        for (const auto& [id, row] : settlements_) {
            if (row.flag.size() == stored.flag.size() && row.end_flag < stored.begin_flag &&
                row.end_flag > before)
                before = row.end_flag;
        }
        for (const auto& [id, row] : stored_settlements_) {
            if (row.flag.size() == lower && row.flag > before && row.flag < stored.begin_flag)
                return breaks("no lower row lies between two roll-ups outside both",
                              named + " starts at " + stored.begin_flag + ", leaving " + row.flag +
                                  " behind");
        }
        if (covered.empty() || !(stored.begin_flag <= stored.end_flag))
            return breaks("a roll-up holds the rows it covers",
                          named + " over " + stored.begin_flag + " to " + stored.end_flag + " covers no row");
        const settlement& first = settlements_.at(covered.front().second);
        const settlement& last = settlements_.at(covered.back().second);
        expected.begin = first.begin;
        expected.end = last.end;
        expected.begin_number = first.begin_number;
        expected.end_number = last.end_number;
        expected.held.clear();
        // Stays empty where no covered row has an amount, so a roll-up over such rows has to be
        // stored without one, not with 0.
        std::optional<std::int64_t> fen;
        for (const auto& [flag, rowid] : covered) {
            // Rows are held by the oracle's ids, not by rowids, because a held row may be deleted
            // later and must still be found in ever_settled_.
            expected.held.push_back(settlements_.at(rowid).id);
            if (const auto& amount = settlements_.at(rowid).amount)
                fen = fen.value_or(0) + *amount;
        }
        expected.amount = fen;
        stored.held = expected.held;
        if (stored.amount != expected.amount)
            return breaks("a roll-up holds the rows it covers", named + " holds " + fen_text(stored.amount) +
                                                                    ", the rows it covers " + fen_text(fen));
        // The amount has matched by now, so what can still differ is the period or the receipt
        // numbers at its ends.
        if (!stored.same_columns(expected))
            return breaks("a roll-up holds the rows it covers",
                          named + " does not run from its first row to its last: " + expected.begin + " to " +
                              expected.end + ", " + expected.begin_number + " to " + expected.end_number);
    }
    stored.held = expected.held;
    // No entry leaves ever_settled_, so its size only grows and an id is not given twice, even
    // after deletions.
    stored.id = static_cast<std::int64_t>(ever_settled_.size()) + 1;
    settlements_[rowid] = stored;
    ever_settled_[stored.id] = stored;
    return file(rowid);
}

// The ids below a roll-up as it was adopted, through the rows it covered, however many are gone since.
void books_oracle::visit_below(std::int64_t id, const std::function<void(std::int64_t)>& each) const
{
    // Reads ever_settled_, not settlements_, so that deleted rows in between do not cut off what
    // lies below them.
    const settlement& row = ever_settled_.at(id);
    // What a day holds are receipt serials, not settlement ids, so the descent must end here.
    if (is_day(row.flag))
        return;
    for (const std::int64_t below : row.held) {
        // The callback sees a row before anything below it: from a year, a month first and then
        // the days of that month.
        each(below);
        visit_below(below, each);
    }
}

// Adds up the days below a row and appends them to `days`; a day counts as its own only leaf. The
// amounts stored on the roll-ups are not used, which makes the sum a check on them.
std::int64_t books_oracle::leaf_total(std::int64_t id, std::vector<const settlement*>& days) const
{
    const settlement& row = ever_settled_.at(id);
    if (is_day(row.flag)) {
        days.push_back(&row);
        return row.amount.value_or(0);
    }
    std::int64_t sum = 0;
    for (std::int64_t below : row.held)
        sum += leaf_total(below, days);
    return sum;
}

// Only words the break; the caller has decided that there is one. to_top() passes the same row
// twice where one day is reached from two rows at the top.
std::optional<broken> books_oracle::booked_twice(const settlement& one, const settlement& other) const
{
    return breaks("years, months not in a year and days not in a month book every receipt once",
                  "the receipts of " + one.flag + " (" + one.begin + " to " + one.end +
                      ") are booked again under " + other.flag + " (" + other.begin + " to " + other.end +
                      ")");
}

// A row that nothing stored above holds comes to the top, or goes from it: its days are booked once
// more, or once less.
std::optional<broken> books_oracle::to_top(std::int64_t id, int by)
{
    // `by` is 1 or -1. The totals and files are updated to the end even after a break is found,
    // and the first break is the one returned.
    const settlement& top = ever_settled_.at(id);
    // Kept so that check() can compare it with leaf_total_. Take days of 100 and 250 fen: both
    // totals are 350. When a month takes them in, the days leave and both fall to 0; the month
    // then brings both back to 350, or parts them if its own amount is wrong.
    top_total_ += by * top.amount.value_or(0);
    if (by > 0)
        tops_.emplace(top.flag.size(), top.flag);
    else
        tops_.erase({top.flag.size(), top.flag});
    std::vector<const settlement*> days;
    leaf_total(id, days);
    std::optional<broken> wrong;
    for (const settlement* day : days) {
        // Counts the rows at the top that reach this day. More than one means that its receipts
        // are booked twice.
        int& refs = leaf_refs_[day->id];
        refs += by;
        // The last row above has gone, so the day's amount no longer counts.
        if (by < 0 && refs == 0) {
            leaf_total_ -= day->amount.value_or(0);
            // The start is released only where this day owns it, since another day with the same
            // start may have been filed first.
            if (const auto at = leaves_.find(day->begin); at != leaves_.end() && at->second == day->id)
                leaves_.erase(at);
        } else if (by > 0 && refs > 1) {
            // A break found earlier is kept and not replaced.
            wrong = wrong ? wrong : booked_twice(*day, *day);
        } else if (by > 0) {
            leaf_total_ += day->amount.value_or(0);
            // The days in leaves_ are in order of start and do not overlap until a break is
            // reported, so a new day needs comparing only with the one at the same start, the one
            // before and the one after. Ends are inclusive, so a day that starts at the moment
            // another ends overlaps it.
            const auto [at, fresh] = leaves_.emplace(day->begin, day->id);
            if (!fresh)
                wrong = wrong ? wrong : booked_twice(ever_settled_.at(at->second), *day);
            else if (at != leaves_.begin() && !(ever_settled_.at(std::prev(at)->second).end < day->begin))
                wrong = wrong ? wrong : booked_twice(ever_settled_.at(std::prev(at)->second), *day);
            else if (std::next(at) != leaves_.end() && !(day->end < std::next(at)->first))
                wrong = wrong ? wrong : booked_twice(*day, ever_settled_.at(std::next(at)->second));
        }
    }
    return wrong;
}

// A day is stored or deleted: its receipts are booked once more, or once less.
void books_oracle::book(std::int64_t day, int by)
{
    // Goes by what the day held when it was adopted, so a receipt voided since then is still
    // booked, and is released again when the day is deleted.
    for (const std::int64_t serial : ever_settled_.at(day).held) {
        int& times = booked_[serial];
        const QString& time = receipts_.at(serial).time;
        times += by;
        // Reached only on the way down, since a count that has just gone up is at least 1; the
        // receipt waits for a day again.
        if (times == 0)
            unbooked_.insert(time);
        else if (times == 1 && by > 0)
            unbooked_.erase(time);
        // Above one, the receipt is in two stored days; falling back to one clears it.
        if (times > 1)
            overbooked_.insert(serial);
        else
            overbooked_.erase(serial);
    }
}

// Files an adopted row by its flag and its start, and brings it to the top over the rows it covers.
std::optional<broken> books_oracle::file(std::int64_t rowid)
{
    const settlement& row = settlements_.at(rowid);
    // The length of the flag is the key of the kind in flags_ and starts_.
    const int length = row.flag.size();
    const bool day = is_day(row.flag);
    flags_[length][row.flag] = rowid;
    std::map<QString, std::int64_t>& starts = starts_[length];
    // Days are ordered by the moment they begin, roll-ups by the first flag they cover; forget()
    // has to erase by the same key.
    const auto [at, fresh] = starts.emplace(day ? row.begin : row.begin_flag, rowid);
    const auto ends = [&](std::int64_t other) {
        return day ? settlements_.at(other).end : settlements_.at(other).end_flag;
    };
    // The rows filed before do not overlap, so only the two neighbours can clash with the new one.
    // An end equal to the next start is an overlap, as both ends are inclusive.
    if (!fresh || (at != starts.begin() && !(ends(std::prev(at)->second) < at->first)) ||
        (std::next(at) != starts.end() && !(ends(rowid) < std::next(at)->first)))
        return breaks("no two settlements of one kind overlap", row.flag + " and its neighbours");
    // A lower row settled after the roll-ups around it would lie between them outside both.
    if (const auto above = starts_.find(length - 2); above != starts_.end()) {
        // Finds the first roll-up starting after this row. If the one before it ends short of the
        // row, the row lies in a gap: with roll-ups a to c and e to f, a new row d is caught. A
        // row before the first roll-up or after the last passes.
        const auto next = above->second.upper_bound(row.flag);
        if (next != above->second.end() && next != above->second.begin() &&
            settlements_.at(std::prev(next)->second).end_flag < row.flag)
            return breaks("no lower row lies between two roll-ups outside both",
                          row.flag + " before " + settlements_.at(next->second).flag);
    }
    std::optional<broken> wrong;
    // The covered rows leave the top before the roll-up comes to it. In the other order each day
    // would be reached twice for a moment and reported as booked twice.
    visit_below(row.id, [&](std::int64_t below) {
        // reach_ counts the stored roll-ups above a row, at any height: a day in a month in a year
        // has 2. Only the first one takes the row from the top, and a deleted row is no longer
        // there to be taken.
        if (reach_[below]++ == 0 && stored_ids_.contains(below))
            wrong = wrong ? wrong : to_top(below, -1);
    });
    stored_ids_.insert(row.id);
    if (day)
        book(row.id, 1);
    // A double booking found on the way to the top is reported before one found while its lower
    // rows were leaving.
    if (std::optional<broken> twice = to_top(row.id, 1))
        return twice;
    return wrong;
}

// Takes a deleted row out of the files; the rows that only it held come to the top again.
std::optional<broken> books_oracle::forget(std::int64_t rowid)
{
    // A copy, since the entry is erased below and the row is still needed.
    const settlement row = settlements_.at(rowid);
    const int length = row.flag.size();
    flags_[length].erase(row.flag);
    starts_[length].erase(is_day(row.flag) ? row.begin : row.begin_flag);
    settlements_.erase(rowid);
    stored_ids_.erase(row.id);
    if (is_day(row.flag))
        book(row.id, -1);
    std::optional<broken> wrong;
    // Only a row that no stored roll-up reaches was at the top. It leaves before its lower rows
    // return, so that no day is counted under both.
    if (reach_[row.id] == 0)
        wrong = to_top(row.id, -1);
    visit_below(row.id, [&](std::int64_t below) {
        // A row comes back to the top when its last roll-up goes, provided that it is itself still
        // stored.
        if (--reach_[below] == 0 && stored_ids_.contains(below))
            wrong = wrong ? wrong : to_top(below, 1);
    });
    // Lower rows it held, with roll-ups of its kind before and after it, now lie between them.
    if (!is_day(row.flag)) {
        const std::map<QString, std::int64_t>& ranges = starts_[length];
        // The row is already out of `ranges`, so this is its former follower. With no roll-up
        // after it or none before it, the rows it held lie in no gap.
        const auto next = ranges.upper_bound(row.begin_flag);
        const std::map<QString, std::int64_t>& lowers = flags(length + 2);
        // The two bounds differ exactly where at least one lower row is still stored with a flag
        // in the old range, ends included.
        if (next != ranges.end() && next != ranges.begin() &&
            lowers.lower_bound(row.begin_flag) != lowers.upper_bound(row.end_flag))
            return breaks("no lower row lies between two roll-ups outside both",
                          "the rows of " + row.flag + ", deleted between " +
                              settlements_.at(std::prev(next)->second).flag + " and " +
                              settlements_.at(next->second).flag);
    }
    return wrong;
}

std::optional<broken> books_oracle::booked_once(const std::set<std::int64_t>& misbooked) const
{
    if (misbooked.empty())
        return std::nullopt;
    // Names the receipt with the lowest serial as the example; the message gives the size of the
    // whole set.
    const confirmed_receipt& first = receipts_.at(*misbooked.begin());
    const std::int64_t times = booked_.contains(first.serial) ? booked_.at(first.serial) : 0;
    return breaks("every receipt from the first day's start on is booked by exactly one day, or lies after "
                  "the latest day's end",
                  "receipt " + first.number + " of " + first.time + " is booked by " +
                      QString::number(times) + " stored days (" + QString::number(misbooked.size()) +
                      " receipts so)");
}

// Takes the lookup of the end above as a function, so that the rules over the changes and the full
// rules share the wording while each uses its own ends.
std::optional<broken>
books_oracle::rollable(const std::set<std::pair<int, QString>>& unrolled,
                       const std::function<std::optional<QString>(int)>& end_above) const
{
    if (unrolled.empty())
        return std::nullopt;
    // The set is sorted by length and then by flag, so a month is named before a day.
    const auto& [length, flag] = *unrolled.begin();
    return breaks("every row outside every roll-up can still be rolled up",
                  flag + ", which no roll-up holds, is not after " + end_above(length - 2).value_or("") +
                      ", the end of a stored roll-up above it");
}

// Over the changes: the receipts that no day takes in, from the first day's start to the latest day's
// end, and those that two take in; the rows at the top of each lower kind up to the latest range above.
std::optional<broken> books_oracle::incremental_rules(findings& found) const
{
    // Without a stored day no receipt is due to be booked, so none is looked for.
    if (const auto days = starts_.find(8); days != starts_.end() && !days->second.empty()) {
        const QString& latest_end = settlements_.at(days->second.rbegin()->second).end;
        // unbooked_ is sorted by time, so the walk meets only receipts that break the rule and
        // stops at the latest day's end; later ones still wait for their day.
        for (auto at = unbooked_.lower_bound(days->second.begin()->first);
             at != unbooked_.end() && *at <= latest_end; ++at)
            found.misbooked.insert(by_time_.at(*at));
    }
    found.misbooked.insert(overbooked_.begin(), overbooked_.end());
    // Years are left out, as nothing lies above them.
    for (const int length : {8, 6}) {
        const std::optional<QString> end = latest_end_flag(length - 2);
        if (!end)
            continue;
        // Starts at the first flag of this length. A row at the top must lie after the end of the
        // latest roll-up above, because a later roll-up begins behind that end and could not take
        // it in.
        for (auto at = tops_.lower_bound({length, ""});
             at != tops_.end() && at->first == length && at->second <= *end; ++at)
            found.unrolled.insert(*at);
    }
    // Copies everything only for the comparison in check(). Counts of 0 are left out because the
    // full rules list only receipts booked at least once, and the two maps would differ otherwise.
    if (full_every_step_) {
        for (const auto& [serial, times] : booked_) {
            if (times != 0)
                found.booked[serial] = times;
        }
        found.tops = tops_;
    }
    if (std::optional<broken> wrong = booked_once(found.misbooked))
        return wrong;
    return rollable(found.unrolled, [this](int length) { return latest_end_flag(length); });
}

std::optional<broken> books_oracle::settlement_rules(findings& found) const
{
    // Computes the rules again from the settlements and receipts alone, without the counters and
    // sorted files, so that a mistake in keeping those shows up as a difference.
    std::map<int, std::vector<const settlement*>> kinds;
    std::set<std::int64_t> covered;
    for (const auto& [rowid, row] : settlements_) {
        kinds[row.flag.size()].push_back(&row);
        // A list of ids still to visit, filled anew for each stored roll-up. For a day it holds
        // receipt serials, which must not be taken for ids, so the loop below does not run.
        std::vector<std::int64_t> below{row.held};
        while (!is_day(row.flag) && !below.empty()) {
            const std::int64_t next = below.back();
            below.pop_back();
            const settlement& lower = ever_settled_.at(next);
            // Each id is opened once, even where several roll-ups lead to it, and rows deleted
            // since are followed through ever_settled_.
            if (covered.insert(next).second && !is_day(lower.flag))
                below.insert(below.end(), lower.held.begin(), lower.held.end());
        }
    }
    // Every receipt from the first day's start on, booked by one stored day, or after the latest.
    std::map<std::int64_t, int>& booked = found.booked;
    QString first_begin, latest_end;
    bool any_day = false;
    for (const auto& [rowid, row] : settlements_) {
        if (!is_day(row.flag))
            continue;
        any_day = true;
        const settlement* day = &row;
        for (const std::int64_t serial : day->held)
            ++booked[serial];
        first_begin = first_begin.isEmpty() ? day->begin : std::min(first_begin, day->begin);
        latest_end = std::max(latest_end, day->end);
    }
    if (any_day) {
        for (auto at = by_time_.lower_bound(first_begin); at != by_time_.end(); ++at) {
            const int times = booked.contains(at->second) ? booked.at(at->second) : 0;
            // Two bookings are wrong at any time, but none is wrong only up to the latest day's
            // end; a receipt after that is still to be settled.
            if (times > 1 || (times == 0 && at->first <= latest_end))
                found.misbooked.insert(at->second);
        }
    }
    // Every row at the top of a lower kind after the range of every roll-up above it.
    std::map<int, QString> ends;
    for (const auto& [rowid, row] : settlements_) {
        if (!is_day(row.flag))
            ends[row.flag.size()] = std::max(ends[row.flag.size()], row.end_flag);
    }
    // Answers nothing where no roll-up of that length is stored, so that the rows below have no
    // limit to pass.
    const auto end_above = [&ends](int length) {
        return ends.contains(length) ? std::optional(ends.at(length)) : std::nullopt;
    };
    for (const auto& [rowid, row] : settlements_) {
        // A row below any stored roll-up is not at the top.
        if (covered.contains(row.id))
            continue;
        found.tops.emplace(row.flag.size(), row.flag);
        const std::optional<QString> end = end_above(row.flag.size() - 2);
        if (row.flag.size() != 4 && end && row.flag <= *end)
            found.unrolled.emplace(row.flag.size(), row.flag);
    }

    // Days by their periods, roll-ups by their ranges: each starts after the one before ends.
    for (auto& [length, rows] : kinds) {
        const bool days = length == 8;
        const auto begin = [days](const settlement* row) { return days ? row->begin : row->begin_flag; };
        const auto end = [days](const settlement* row) { return days ? row->end : row->end_flag; };
        // The sorted vectors stay in `kinds`, and the search for gaps further down relies on their
        // order.
        std::sort(rows.begin(), rows.end(),
                  [&](auto* one, auto* other) { return begin(one) < begin(other); });
        for (std::size_t index = 1; index < rows.size(); ++index) {
            if (!(end(rows[index - 1]) < begin(rows[index])))
                return breaks("no two settlements of one kind overlap",
                              rows[index - 1]->flag + " and " + rows[index]->flag);
        }
    }
    // No lower row between two roll-ups of a kind, outside both.
    for (const int length : {6, 4}) {
        const auto rollups = kinds.find(length);
        const auto lowers = kinds.find(lower_length(length));
        if (rollups == kinds.end() || lowers == kinds.end())
            continue;
        const std::vector<const settlement*>& ranges = rollups->second;
        for (const settlement* lower : lowers->second) {
            // Finds the first roll-up that does not end before the row. The search needs the
            // ranges in order of their ends, which follows from their order by start now that
            // overlaps have been ruled out.
            const auto after =
                std::lower_bound(ranges.begin(), ranges.end(), lower->flag,
                                 [](auto* range, const QString& flag) { return range->end_flag < flag; });
            // Past the last roll-up the row can still be rolled up; before or within the first it
            // lies between no two.
            if (after == ranges.end() || after == ranges.begin())
                continue;
            // The range found ends at or after the row, so the row is either inside it or,
            // starting before it, in the gap in front.
            if (lower->flag < (*after)->begin_flag)
                return breaks("no lower row lies between two roll-ups outside both",
                              lower->flag + " before " + (*after)->flag + ", which starts at " +
                                  (*after)->begin_flag);
        }
    }
    // The rows that nothing above holds add up to every settled receipt, once.
    std::int64_t top_total = 0;
    std::int64_t day_total = 0;
    std::vector<const settlement*> days;
    for (const auto& [rowid, row] : settlements_) {
        if (covered.contains(row.id))
            continue;
        // The amounts stored on the top rows against the sum of the days beneath them; a roll-up
        // whose amount drifted from its days shows up here.
        top_total += row.amount.value_or(0);
        day_total += leaf_total(row.id, days);
    }
    std::sort(days.begin(), days.end(), [](auto* one, auto* other) { return one->begin < other->begin; });
    for (std::size_t index = 1; index < days.size(); ++index) {
        const settlement& before = *days[index - 1];
        const settlement& after = *days[index];
        // Also catches one day reached from two top rows: it stands twice in a row, and its end is
        // not before its own begin.
        if (!(before.end < after.begin))
            return breaks("years, months not in a year and days not in a month book every receipt once",
                          "the receipts of " + before.flag + " (" + before.begin + " to " + before.end +
                              ") are booked again under " + after.flag + " (" + after.begin + " to " +
                              after.end + ")");
    }
    if (top_total != day_total)
        return breaks("years, months not in a year and days not in a month book every receipt once",
                      "they add up to " + fen_text(top_total) + ", their days to " + fen_text(day_total));
    if (std::optional<broken> wrong = booked_once(found.misbooked))
        return wrong;
    return rollable(found.unrolled, end_above);
}

// Runs the rules in a fixed order, each resting on the ones before: first the reading, then
// receipts, numbers and the register, then settlements. The first break returns at once, up to the
// rules over all settlements, which are compared with each other.
std::optional<broken> books_oracle::check()
{
    if (std::optional<broken> unreadable = reread())
        return unreadable;
    // Only receipts named by a report or by the log since the last check; the rest matched then
    // and nothing has written to them.
    for (const std::int64_t serial : touched_receipts_) {
        if (std::optional<broken> wrong = compare_receipt(serial))
            return wrong;
    }
    if (number_used_twice_)
        return breaks("no number is used twice", *number_used_twice_);
    touched_receipts_.clear();
    // The loop above looks only at touched receipts, so the counts are compared to cover the rest.
    if (headers_.size() != receipts_.size())
        return breaks("nothing unconfirmed is stored", QString::number(headers_.size()) +
                                                           " receipts stored, " +
                                                           QString::number(receipts_.size()) + " confirmed");

    if (const auto lost =
            register_.check([this](const QString& number) { return by_number_.contains(number); }))
        return breaks(lost->first, lost->second);

    // A confirmation without any row written counts as a change too; otherwise a settlement that
    // was confirmed but never stored would go unnoticed.
    const bool changed = !touched_settlements_.empty() || pending_settlement_ || !pending_deletions_.empty();
    if (changed) {
        if (std::optional<broken> wrong = adopt_changes())
            return wrong;
    }
    findings over_changes;
    std::optional<broken> wrong = incremental_rules(over_changes);
    // A difference in the totals takes the place of any break found by the incremental rules.
    if (top_total_ != leaf_total_)
        wrong = breaks("years, months not in a year and days not in a month book every receipt once",
                       "they add up to " + fen_text(top_total_) + ", their days to " + fen_text(leaf_total_));
    // While the books are small, every rule over all the settlements and receipts again, as a check of
    // the files; or on every step where asked, and then the two must find the same.
    if (full_every_step_ || (changed && ever_settled_.size() < 2000)) {
        findings in_full;
        const std::optional<broken> complete = settlement_rules(in_full);
        // Compares what the two found and whether each found a break, but not the wording, as they
        // meet the rules in a different order and may name different ones.
        if (full_every_step_ && (!(in_full == over_changes) || wrong.has_value() != complete.has_value()))
            return breaks(
                "the rules over the changes find what the full rules find",
                "over the changes " + QString::number(over_changes.booked.size()) + " receipts booked, " +
                    QString::number(over_changes.tops.size()) + " rows at the top, " +
                    QString::number(over_changes.misbooked.size()) + " receipts not booked once and " +
                    QString::number(over_changes.unrolled.size()) + " rows that cannot be rolled up (" +
                    QString::fromStdString(wrong ? wrong->rule : "") + "), in full " +
                    QString::number(in_full.booked.size()) + ", " + QString::number(in_full.tops.size()) +
                    ", " + QString::number(in_full.misbooked.size()) + " and " +
                    QString::number(in_full.unrolled.size()) + " (" +
                    QString::fromStdString(complete ? complete->rule : "") + ")");
        // The break found over the changes comes first; the full rules fill in only where it found
        // none.
        if (!wrong)
            wrong = complete;
    }
    return wrong;
}

// Takes in the deletions and the settlement that the step confirmed, and the rows the log names.
std::optional<broken> books_oracle::adopt_changes()
{
    // The pending reports are emptied as they are taken, so that a return on a break does not
    // carry them into the next check.
    const std::set<std::int64_t> touched = std::exchange(touched_settlements_, {});
    const std::optional<int> settled = std::exchange(pending_settlement_, std::nullopt);
    // Deletions come before the new settlement, so that a period deleted and settled again in one
    // step does not overlap its own old row.
    for (const QString& deleted : std::exchange(pending_deletions_, {})) {
        const std::map<QString, std::int64_t>& kind = flags(deleted.size());
        const auto gone = kind.find(deleted);
        // The flag must be known to the oracle, and its row must be gone from what reread() has
        // just taken in.
        if (gone == kind.end() || stored_settlements_.contains(gone->second))
            return breaks("a deletion takes the one row it names", deleted + " is still stored");
        // The flags of a kind are sorted, so the last key is the latest settlement.
        if (gone->first != kind.rbegin()->first)
            return breaks("only the latest settlement of a kind leaves the books",
                          deleted + " was deleted before " + kind.rbegin()->first);
        if (std::optional<broken> wrong = forget(gone->second))
            return wrong;
    }
    std::optional<std::int64_t> adopted;
    for (const std::int64_t rowid : touched) {
        const auto stored = stored_settlements_.find(rowid);
        const auto known = settlements_.find(rowid);
        // Confirmed deletions are already forgotten here, so a row that is still known must be
        // stored, and with the same columns.
        if (known != settlements_.end()) {
            if (stored == stored_settlements_.end() || !stored->second.same_columns(known->second))
                return breaks("settlements are never changed", "settlement " + known->second.flag);
            continue;
        }
        // Neither known nor stored: a row just forgotten, or one that came and went between two
        // checks.
        if (stored == stored_settlements_.end())
            continue;
        // A new row needs a confirmed settlement of its own length, and only one may use it.
        if (!settled || stored->second.flag.size() != *settled || adopted)
            return breaks("nothing unconfirmed is stored",
                          "settlement " + stored->second.flag + " was refused or never made");
        adopted = rowid;
        if (std::optional<broken> wrong = adopt_settlement(rowid, stored->second))
            return wrong;
    }
    if (settled && !adopted)
        return breaks("a settlement the desk confirmed is stored",
                      "nothing new of length " + QString::number(*settled));
    // Rows that no log entry touched are covered by the count.
    if (settlements_.size() != stored_settlements_.size())
        return breaks("nothing unconfirmed is stored", "a settlement");
    // Adoption has already checked the row against receipts or rows, so what differs now lies in
    // the grid or the report, or in receipts voided after a roll-up's days.
    if (adopted)
        return compare_statistics(settlements_.at(*adopted), std::exchange(pending_statistics_, {}));
    return std::nullopt;
}

// The grid and the report of a settlement show, line by line, the lines of its period's receipts not
// voided, grouped by item and price and each rounded to the fen as its receipt prints it; a day's add up
// to what it booked. A roll-up's are compared with its period's receipts alone: a receipt voided after
// its day changes the grid and the report, not what the days and the roll-up booked.
std::optional<broken> books_oracle::compare_statistics(const settlement& row,
                                                       const settlement_statistics& shown) const
{
    using group = std::pair<QString, std::int64_t>;
    // By item and price, the quantity in hundredths and the amount in fen.
    std::map<group, std::pair<std::int64_t, std::int64_t>> expected;
    std::int64_t total = 0;
    for (auto at = by_time_.lower_bound(row.begin); at != by_time_.end() && at->first <= row.end; ++at) {
        const confirmed_receipt& receipt = receipts_.at(at->second);
        if (receipt.voided)
            continue;
        for (const typed_line& line : receipt.lines) {
            auto& [hundredths, fen] = expected[{line.code, line.price_fen}];
            hundredths += line.hundredths;
            // Rounded line by line before adding. Two lines of 1.25 pieces at 10 fen give 250
            // hundredths and 13 + 13 = 26 fen, where rounding the grouped quantity would give 25.
            fen += line_fen(line);
            total += line_fen(line);
        }
    }
    const QString named = "settlement " + row.flag + " (" + row.begin + " to " + row.end + ")";
    if (is_day(row.flag) && row.amount != total)
        return breaks("a settlement's grid and report add up to what it booked",
                      named + " booked " + fen_text(row.amount) + ", its lines " + fen_text(total));
    // The grid and the report go through the same comparison, and `what` names the one that
    // failed.
    for (const auto& [lines, shown_total, what] :
         {std::tuple{&shown.grid, &shown.grid_total, "grid"},
          std::tuple{&shown.report, &shown.report_total, "report"}}) {
        std::map<group, std::pair<std::int64_t, std::int64_t>> listed;
        for (const statistics_line& line : *lines) {
            const std::optional<std::int64_t> price = fen_of(line.price);
            const std::optional<std::int64_t> quantity = fen_of(line.quantity);
            const std::optional<std::int64_t> amount = fen_of(line.amount);
            if (!price || !quantity || !amount)
                return breaks("a settlement's grid and report add up to what it booked",
                              named + "'s " + what + " shows " + line.code + " " + line.quantity.text() +
                                  " × " + line.price.text() + " = " + line.amount.text());
            listed[{line.code, *price}] = {*quantity, *amount};
        }
        if (listed != expected) {
            // The first item and price where they part.
            auto mine = expected.begin();
            auto theirs = listed.begin();
            // Both maps are sorted by item and price, so stepping through them together stops at
            // the first pair that differs, is missing or is extra.
            while (mine != expected.end() && theirs != listed.end() && *mine == *theirs)
                ++mine, ++theirs;
            // Either side may have run out by then; it is shown as nothing instead of being read
            // past its end.
            const auto line = [](const auto& at, const auto& end) {
                return at == end ? QString("nothing")
                                 : at->first.first + " at " + QString::number(at->first.second) +
                                       " fen: " + QString::number(at->second.first) + "/100 for " +
                                       QString::number(at->second.second) + " fen";
            };
            return breaks("a settlement's grid and report add up to what it booked, line by line",
                          named + "'s " + what + " shows " + line(theirs, listed.end()) + ", its receipts " +
                              line(mine, expected.end()));
        }
        // Without a row there is no total to show.
        if (lines->empty() ? total != 0 : total_fen(*shown_total) != total)
            return breaks("a settlement's grid and report add up to what it booked",
                          named + "'s " + what + " totals " + *shown_total + ", its lines " +
                              fen_text(total));
    }
    return std::nullopt;
}

std::optional<broken> books_oracle::printed(std::int64_t serial, const printed_receipt& paper,
                                            const QString& due)
{
    const confirmed_receipt& receipt = receipts_.at(serial);
    const QString named = "receipt " + receipt.number;
    // Comes first, because the loop below reads both lists by the same index.
    if (paper.lines.size() != receipt.lines.size())
        return breaks("a receipt prints its lines", named + " prints " + QString::number(paper.lines.size()));
    std::int64_t sum = 0;
    for (std::size_t index = 0; index < paper.lines.size(); ++index) {
        const std::optional<std::int64_t> fen = fen_of_text(paper.lines[index]);
        // An unreadable figure is an empty optional and differs from every amount, so `fen` has a
        // value once this is passed. Lines are compared in the order they were charged.
        if (fen != line_fen(receipt.lines[index]))
            return breaks("a line prints quantity × price rounded to the fen",
                          named + " prints " + paper.lines[index] + " for " + receipt.lines[index].code +
                              " " + QString::number(receipt.lines[index].hundredths) + "/100 × " +
                              QString::number(receipt.lines[index].price_fen) + " fen");
        sum += *fen;
    }
    // The total is held against the lines on the paper, each of which has just been matched with
    // the receipt.
    const std::optional<std::int64_t> amount = fen_of_text(paper.amount);
    if (amount != sum)
        return breaks("a receipt's printed amount is the sum of its printed lines",
                      named + " prints " + paper.amount + ", its lines " + fen_text(sum));
    // Worked out from the sum and not from the printed figure, so words and figure cannot be wrong
    // together.
    if (paper.words != vx::test::amount_in_words(sum))
        return breaks("a receipt's words name its amount",
                      named + " of " + paper.amount + " says " + paper.words);
    if (fen_of_text(due) != sum)
        return breaks("the payment asks for the printed amount",
                      named + " asked for " + due + ", prints " + paper.amount);
    return std::nullopt;
}

std::optional<broken> books_oracle::browsed(const QString& from, const QString& until,
                                            const std::map<QString, QString>& listed, const QString& total)
{
    const QString period = from + " to " + until;
    std::int64_t sum = 0;
    std::size_t count = 0;
    // Both ends of the period belong to it, as for a settlement.
    for (auto at = by_time_.lower_bound(from); at != by_time_.end() && at->first <= until; ++at) {
        const confirmed_receipt& receipt = receipts_.at(at->second);
        if (receipt.voided)
            continue;
        ++count;
        sum += receipt.printed_fen();
        // `listed` maps a receipt number to the amount shown beside it.
        const auto shown = listed.find(receipt.number);
        if (shown == listed.end() || fen_of_text(shown->second) != receipt.printed_fen())
            return breaks("the browser lists each receipt at its printed amount",
                          "receipt " + receipt.number + " printed for " + fen_text(receipt.printed_fen()) +
                              " is listed " + (shown == listed.end() ? QString("nowhere") : shown->second) +
                              " in " + period);
    }
    // Every charged receipt was found above, so equal counts also mean that nothing else is
    // listed, such as a voided receipt or one outside the period.
    if (count != listed.size())
        return breaks("the browser lists the charged receipts of its period",
                      QString::number(listed.size()) + " listed, " + QString::number(count) + " charged in " +
                          period);
    // A period without charged receipts has no total to compare.
    if (count > 0 && fen_of_text(total) != sum)
        return breaks("the browser's total is the sum of the printed amounts",
                      total + " for " + period + " where the receipts were printed for " + fen_text(sum));
    return std::nullopt;
}

} // namespace robustness
