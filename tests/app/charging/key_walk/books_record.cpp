#include "tests/app/charging/key_walk/books_record.h"

#include "runtime/sql/transaction.h"

#include <QStringList>

namespace desk::walk {

namespace {

QString figure(const std::optional<vx::decimal>& amount)
{
    return amount ? amount->text() : QString("null");
}

QString listed(const std::vector<shown_line>& lines)
{
    QStringList shown;
    for (const shown_line& line : lines)
        shown << line.code + " " + figure(line.quantity) + " × " + figure(line.price);
    return "[" + shown.join(", ") + "]";
}

QString listed(const std::set<QString>& numbers)
{
    return "{" + QStringList(numbers.begin(), numbers.end()).join(", ") + "}";
}

long long counted(const QString& sql)
{
    const vx::row_result found = vx::sqlca.select_row(sql);
    return found.found() ? found[0].to_integer().value_or(-1) : -1;
}

} // namespace

void books_record::charged(const QString& number, std::vector<shown_line> lines)
{
    charged_.insert(number);
    line_count_ += static_cast<int>(lines.size());
    lines_[number] = std::move(lines);
}

void books_record::voided(const QString& number)
{
    charged_.erase(number);
    voided_.insert(number);
}

bool books_record::is_charged(const QString& number) const
{
    return charged_.contains(number);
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
    if (!vx::sqlca.select_rows("select 发票编号, 作废 from 发票记录", {}, [&](std::span<vx::value> row) {
            (row[1].text() == "1" ? stored_voided : stored_charged).insert(row[0].text());
        }))
        return "the receipts cannot be read";
    if (stored_charged != charged_ || stored_voided != voided_)
        return "the books hold charged " + listed(stored_charged) + " and voided " + listed(stored_voided) +
               "; the cashier confirmed charged " + listed(charged_) + " and voided " + listed(voided_);
    std::map<QString, std::vector<shown_line>> stored_lines;
    if (!vx::sqlca.select_rows("select 发票编号, 收费代码, 数量, 价格 from 收费记录 order by rowid", {},
                               [&](std::span<vx::value> row) {
                                   stored_lines[row[0].text()].push_back(
                                       {row[1].text(), row[2].to_decimal(), row[3].to_decimal()});
                               }))
        return "the lines cannot be read";
    for (const auto& [number, lines] : lines_) {
        if (stored_lines[number] != lines)
            return "receipt " + number + " is stored with " + listed(stored_lines[number]) +
                   ", the screen showed " + listed(lines) + " when it was paid";
    }
    return {};
}

} // namespace desk::walk
