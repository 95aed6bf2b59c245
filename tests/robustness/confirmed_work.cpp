/*
 * Keeps a text for each receipt and settlement the worker confirmed, and compares it with the same
 * text rebuilt from the database by SQL. Both sides must agree character for character, so the
 * column order, tabs and number formats in the selects are tied to the worker's output. What is
 * heard accumulates over calls, except the last operation, which starts anew with each run.
 */
#include "confirmed_work.h"

#include "runtime/sql/transaction.h"

#include <QStringList>

namespace robustness {

namespace {

const QString receipt_said = "= receipt\t";
const QString settlement_said = "= settlement\t";
// Counts from 0 in the tab-separated text, where "receipt" is field 0 and 作废 is field 6. The
// charge lines come after it, so their number does not shift it.
constexpr qsizetype voided_field = 6;

QString joined(std::span<vx::value> row)
{
    QStringList fields;
    for (const vx::value& field : row)
        fields << field.text();
    return fields.join('\t');
}

/// Adds to the text of each key, the first column of a row of `sql`, the row's other columns.
bool add_rows(vx::transaction& books, const char* sql, std::map<QString, QString>& texts)
{
    // Appending lets a second select extend the same key: receipt headers must be read before
    // receipt lines.
    return books.select_rows(
        sql, {}, [&](std::span<vx::value> row) { texts[row[0].text()] += joined(row.subspan(1)); });
}

// The receipts of the books as the worker says them, by number: the header, then each line.
constexpr char receipt_headers[] =
    "select 发票编号, 'receipt', 发票编号, 发生时间, 姓名, 收费人员, 科室, 作废 from 发票记录";
// The leading tab joins each line to the text before it: quantity 1 at 12.5 becomes "XCG 100 1250"
// for the code XCG. Ordering by id fixes the sequence of the lines.
constexpr char receipt_lines[] =
    "select 发票编号, char(9) || 收费代码 || ' ' || cast(round(数量 * 100) as integer) || "
    "' ' || cast(round(价格 * 100) as integer) from 收费记录 order by id";
// The settlements as the worker says them, by 标志.
constexpr char settlement_rows[] =
    "select 标志, 'settlement', 标志, 结帐时间, 开始时间, 截止时间, 开始票号, 截止票号, "
    "cast(round(结帐金额 * 100) as integer), 结帐人员, 开始标志, 截止标志 from 结帐记录";

QString voided(const QString& receipt)
{
    QStringList fields = receipt.split('\t');
    fields[voided_field] = "1";
    return fields.join('\t');
}

} // namespace

void confirmed_work::hear(const QByteArray& said)
{
    stopped_in_ = "starting";
    bool confirmed = false;
    for (const QString& line : QString::fromUtf8(said).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(receipt_said)) {
            // Dropping the two characters "= " leaves the form the selects build. A later
            // confirmation of the same number replaces the earlier text.
            receipts_[line.section('\t', 1, 1)] = line.mid(2);
            confirmed = true;
        } else if (line.startsWith(settlement_said)) {
            settlements_[line.section('\t', 1, 1)] = line.mid(2);
            confirmed = true;
        } else {
            stopped_in_ = line;
            confirmed = false;
        }
    }
    // Only the last announcement can be open. The doubt stays for later runs, and does no harm
    // once a void is confirmed, since voiding that text again changes nothing.
    if (!confirmed && stopped_in_.startsWith("voiding\t"))
        voids_in_doubt_.insert(stopped_in_.section('\t', 1, 1));
}

std::string confirmed_work::missing_from(const QString& path) const
{
    vx::transaction books;
    if (!books.connect_to_file(path))
        return "the books cannot be opened: " + books.error_text().toStdString();
    std::map<QString, QString> receipts;
    std::map<QString, QString> settlements;
    if (!add_rows(books, receipt_headers, receipts) || !add_rows(books, receipt_lines, receipts) ||
        !add_rows(books, settlement_rows, settlements))
        return "the books cannot be read: " + books.error_text().toStdString();
    QStringList missing;
    const auto compare = [&](const std::map<QString, QString>& confirmed,
                             const std::map<QString, QString>& held, bool receipt) {
        for (const auto& [key, text] : confirmed) {
            const auto found = held.find(key);
            const QString there = found == held.end() ? QString("nothing") : found->second;
            const bool doubted = receipt && voids_in_doubt_.contains(key);
            // A receipt in doubt passes as confirmed or with just its 作废 field set to 1; any other
            // difference is still reported.
            if (there != text && !(doubted && there == voided(text)))
                missing << "confirmed " + text + "\n  the books hold " + there;
        }
    };
    compare(receipts_, receipts, true);
    compare(settlements_, settlements, false);
    return missing.mid(0, 5).join('\n').toStdString();
}

} // namespace robustness
