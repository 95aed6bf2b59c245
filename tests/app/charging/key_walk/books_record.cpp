/*
 * Remembers which receipts were charged and which numbers voided, and compares that with the
 * tables of the books. Charging and voiding only change the record in memory; the comparison reads
 * the tables and returns the first difference as text, or empty text where they agree. It starts
 * with cheap counts and goes on to numbers, payers, times and lines only when asked to be
 * thorough.
 */
#include "tests/app/charging/key_walk/books_record.h"

#include "runtime/sql/transaction.h"

#include <QStringList>

namespace desk::walk {

namespace {

QString listed(const std::vector<walk_line>& lines)
{
    QStringList shown;
    for (const walk_line& line : lines)
        shown << line.code + " " + spelled(line.quantity) + " × " + fen_text(line.price_fen);
    return "[" + shown.join(", ") + "]";
}

QString listed(const std::set<QString>& numbers)
{
    return "{" + QStringList(numbers.begin(), numbers.end()).join(", ") + "}";
}

// Gives -1 where the query finds nothing or no integer. No container has that size, so a failed
// count shows up as a difference instead of passing for zero.
long long counted(const QString& sql)
{
    const vx::row_result found = vx::sqlca.select_row(sql);
    return found.found() ? found[0].to_integer().value_or(-1) : -1;
}

} // namespace

std::int64_t walk_receipt::fen() const
{
    std::int64_t sum = 0;
    for (const walk_line& line : lines)
        sum += line_fen(line.quantity, line.price_fen);
    return sum;
}

// Meant for one call per number: a second one would replace the receipt but add its lines to the
// count again.
void books_record::charged(walk_receipt receipt)
{
    charged_.insert(receipt.number);
    line_count_ += static_cast<int>(receipt.lines.size());
    // Copied before the receipt is moved from, so the key does not hang on the moved object.
    const QString number = receipt.number;
    receipts_[number] = std::move(receipt);
}

// Also takes a number that was never charged, where the erase does nothing. The receipt and its
// lines stay in the record, because the books are expected to keep the lines of a voided receipt.
void books_record::voided(const QString& number)
{
    charged_.erase(number);
    voided_.insert(number);
}

bool books_record::is_charged(const QString& number) const
{
    return charged_.contains(number);
}

// Finds voided receipts too. The pointer leads into the map and stays valid as other receipts are
// added, but charging the same number again overwrites what it shows.
const walk_receipt* books_record::receipt(const QString& number) const
{
    const auto found = receipts_.find(number);
    return found == receipts_.end() ? nullptr : &found->second;
}

QString books_record::differences(bool thorough) const
{
    const long long charged = counted("select count(*) from 发票记录 where 作废 = '0'");
    const long long voided = counted("select count(*) from 发票记录 where 作废 = '1'");
    const long long lines = counted("select count(*) from 收费记录");
    if (charged != static_cast<long long>(charged_.size()) ||
        voided != static_cast<long long>(voided_.size()) || lines != line_count_) {
        return QString(
                   "the books hold %1 charged and %2 voided receipts with %3 lines; the cashier confirmed "
                   "%4 charged %5 and %6 voided %7 with %8 lines")
            .arg(charged)
            .arg(voided)
            .arg(lines)
            .arg(charged_.size())
            .arg(listed(charged_))
            .arg(voided_.size())
            .arg(listed(voided_))
            .arg(line_count_);
    }
    if (!thorough)
        return {};
    std::set<QString> stored_charged;
    std::set<QString> stored_voided;
    std::map<QString, QString> stored_payers;
    std::map<QString, vx::value> stored_times;
    if (!vx::sqlca.select_rows(
            "select 发票编号, 作废, 姓名, 发生时间 from 发票记录", {}, [&](std::span<vx::value> row) {
                (row[1].text() == "1" ? stored_voided : stored_charged).insert(row[0].text());
                stored_payers[row[0].text()] = row[2].text();
                stored_times[row[0].text()] = row[3];
            }))
        return "the receipts cannot be read";
    // Equal counts can hide different numbers, such as 1 and 2 against 1 and 3, so the sets
    // themselves are compared.
    if (stored_charged != charged_ || stored_voided != voided_)
        return "the books hold charged " + listed(stored_charged) + " and voided " + listed(stored_voided) +
               "; the cashier confirmed charged " + listed(charged_) + " and voided " + listed(voided_);
    std::map<QString, std::vector<walk_line>> stored_lines;
    QString unreadable;
    // The order matters: the lines are compared as vectors, so they must come back in the order
    // they were stored.
    if (!vx::sqlca.select_rows("select 发票编号, 收费代码, 数量, 价格 from 收费记录 order by rowid", {},
                               [&](std::span<vx::value> row) {
                                   const std::optional<exact> quantity = read_figure(row[2].text());
                                   const std::optional<exact> price = read_figure(row[3].text());
                                   // A price must be a whole number of fen: one with a fraction of
                                   // a fen does not come back the same from to_fen and of_fen.
                                   // Only the first such line is kept for the report.
                                   if ((!quantity || !price || *price != of_fen(to_fen(*price))) &&
                                       unreadable.isEmpty())
                                       unreadable = "receipt " + row[0].text() +
                                                    " holds a line of quantity «" + row[2].text() +
                                                    "» and price «" + row[3].text() + "»";
                                   // The zeros only fill the place of an unreadable figure; the
                                   // function returns before such a line is compared.
                                   stored_lines[row[0].text()].push_back(
                                       {row[1].text(), quantity.value_or(0), to_fen(price.value_or(0))});
                               }))
        return "the lines cannot be read";
    if (!unreadable.isEmpty())
        return unreadable;
    // Each number here is in charged_ or voided_, and those sets have just matched the stored
    // ones, so its payer and time were read. A receipt without stored lines gets an empty list
    // from the map.
    for (const auto& [number, expected] : receipts_) {
        if (stored_payers[number] != expected.payer)
            return "receipt " + number + " is stored for «" + stored_payers[number] +
                   "», the screen showed «" + expected.payer + "» when it was paid";
        const std::optional<vx::datetime> time = stored_times[number].to_datetime();
        // The two bounds differ: a time equal to `after` fails, one equal to `not_before` passes.
        // With a settled end of 10:00 and a form of 10:05, 10:05 is accepted and 10:04 is not. A
        // time that cannot be read fails as well.
        if (!time || *time <= expected.after || *time < expected.not_before)
            return "receipt " + number + " is stored at «" + stored_times[number].text() +
                   "», the walk expects it after the settled end " + vx::value(expected.after).text() +
                   " and not before " + vx::value(expected.not_before).text();
        if (stored_lines[number] != expected.lines)
            return "receipt " + number + " is stored with " + listed(stored_lines[number]) +
                   ", the walk expects " + listed(expected.lines) +
                   " from the screen's codes and quantities and its own prices";
    }
    return {};
}

} // namespace desk::walk
