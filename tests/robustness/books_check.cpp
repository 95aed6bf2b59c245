/*
 * Judges a database file by running SQLite's integrity check and then a table of selects, each of
 * which returns rows only where its rule is broken. Failures are collected as lines of text, so an
 * empty answer means that every check ran and found nothing. The second function turns the whole
 * database into one string in a fixed order, for comparing two states. Both open a connection of
 * their own on the path they are given.
 */
#include "books_check.h"

#include "runtime/sql/transaction.h"

#include <QStringList>

namespace robustness {

namespace {

// Each select names the rows that break one rule: a receipt, a book or a settlement.
struct rule {
    const char* name;
    // Must return no row at all while the rule holds; the first column is what gets reported.
    const char* breaking_rows;
};

// Invoice numbers are compared as integers, but only between texts of equal length, so 0001 never
// counts for a book that starts at 00000001. A book in use from 101 with current number 105 needs
// 4 receipts in 101 to 104 and none from 105 on; a fresh one has an empty range and needs 0.
// Amounts are compared in whole fen: price 0.35 times quantity 0.5 gives 35 * 50 = 1750, then
// (1750 + 50) / 100 = 18. The sign term rounds negative lines away from zero too.
const rule rules[] = {
    {"a receipt lacks lines or has too many",
     "select 发票编号 from 发票记录 h where 姓名 not like '受检人%' or cast(substr(姓名, 4) as integer) <> "
     "(select count(*) from 收费记录 s where s.发票编号 = h.发票编号)"},
    {"a line lacks its receipt",
     "select 发票编号 from 收费记录 where 发票编号 not in (select 发票编号 from 发票记录)"},
    {"more than one book is in use",
     "select count(*) from 发票使用情况 where 状态 = '使用中' having count(*) > 1"},
    {"a book in use has a gap, or has used its current number or one after it",
     "select 起始编号 from 发票使用情况 b where 状态 = '使用中' and (当前票号 is null or "
     "(select count(*) from 发票记录 where length(发票编号) = length(b.起始编号) and cast(发票编号 as "
     "integer) "
     "between cast(b.起始编号 as integer) and cast(b.当前票号 as integer) - 1) <> "
     "cast(b.当前票号 as integer) - cast(b.起始编号 as integer) or "
     "exists (select 1 from 发票记录 where length(发票编号) = length(b.起始编号) and cast(发票编号 as "
     "integer) "
     "between cast(b.当前票号 as integer) and cast(b.截止编号 as integer)))"},
    {"a closed book has a number unused, or its current number is not its last",
     "select 起始编号 from 发票使用情况 b where 状态 = '使用完毕' and (当前票号 is not b.截止编号 or "
     "(select count(*) from 发票记录 where length(发票编号) = length(b.起始编号) and cast(发票编号 as "
     "integer) "
     "between cast(b.起始编号 as integer) and cast(b.截止编号 as integer)) <> "
     "cast(b.截止编号 as integer) - cast(b.起始编号 as integer) + 1)"},
    {"a receipt carries a number of no book opened",
     "select 发票编号 from 发票记录 h where not exists (select 1 from 发票使用情况 b where 状态 in "
     "('使用中', "
     "'使用完毕') and length(h.发票编号) = length(b.起始编号) and cast(h.发票编号 as integer) between "
     "cast(b.起始编号 as integer) and cast(b.截止编号 as integer))"},
    {"a settlement lacks its period or its numbers",
     "select 标志 from 结帐记录 where 开始时间 is null or 截止时间 is null or 开始票号 is null or 截止票号 "
     "is "
     "null or (length(标志) in (4, 6) and (开始标志 is null or 截止标志 is null))"},
    // A day holds its lines to the fen, each line rounded to the fen as its receipt prints it.
    {"a day does not hold what its lines add up to",
     "select 标志 from 结帐记录 d where length(标志) = 8 and coalesce(cast(round(结帐金额 * 100) as "
     "integer), 0) <> coalesce((select sum((t + 50 * sign(t)) / 100) from (select cast(round(价格 * 100) "
     "as integer) * cast(round(数量 * 100) as integer) as t from 收费详细记录 where 发生时间 between "
     "d.开始时间 and d.截止时间 and 作废 = '0')), 0)"},
    {"a month or a year does not hold what its days or months add up to",
     "select 标志 from 结帐记录 r where length(标志) in (4, 6) and coalesce(cast(round(结帐金额 * 100) as "
     "integer), 0) <> coalesce((select sum(cast(round(l.结帐金额 * 100) as integer)) from 结帐记录 l where "
     "length(l.标志) = length(r.标志) + 2 and l.标志 between r.开始标志 and "
     "r.截止标志), 0)"},
};

} // namespace

std::string broken_rules(const QString& path)
{
    vx::transaction books;
    if (!books.connect_to_file(path))
        return "the books cannot be opened: " + books.error_text().toStdString();
    QStringList broken;
    QStringList integrity;
    // An intact file yields the single row "ok"; otherwise the rows describe the damage. Comparing
    // the whole list also catches an answer with no rows.
    if (!books.select_rows("PRAGMA integrity_check", {},
                           [&](std::span<vx::value> row) { integrity << row[0].text(); }) ||
        integrity != QStringList{"ok"})
        broken << "the integrity check fails: " + integrity.join("; ") + books.error_text();
    for (const rule& each : rules) {
        QStringList rows;
        // A select that fails is reported under its rule's name with the database's error, so a
        // missing table or column cannot pass for a kept rule.
        if (!books.select_rows(each.breaking_rows, {},
                               [&](std::span<vx::value> row) { rows << row[0].text(); }))
            broken << QString(each.name) + ": " + books.error_text();
        else if (!rows.isEmpty())
            broken << QString(each.name) + ": " + rows.mid(0, 5).join(", ");
    }
    return broken.join('\n').toStdString();
}

QString contents(const QString& path)
{
    vx::transaction books;
    if (!books.connect_to_file(path))
        return {};
    QStringList tables;
    // Sorting by name keeps the text independent of the order in which the tables were created.
    if (!books.select_rows("select name from sqlite_master where type = 'table' order by name", {},
                           [&](std::span<vx::value> row) { tables << row[0].text(); }))
        return {};
    QString all;
    for (const QString& table : tables) {
        all += table + ":\n";
        // Rowid order makes equal tables give equal text. A failure here drops what was gathered
        // so far, so a partial dump is never returned.
        if (!books.select_rows("select * from \"" + table + "\" order by rowid", {},
                               [&](std::span<vx::value> row) {
                                   for (const vx::value& column : row)
                                       all += column.text() + '\t';
                                   all += '\n';
                               }))
            return {};
    }
    return all;
}

} // namespace robustness
