#include "book_register.h"

#include <gtest/gtest.h>

#include <vector>

namespace robustness {

namespace {

bool after(const QString& number, const QString& last)
{
    return last.isEmpty() || number.toLongLong() > last.toLongLong();
}

} // namespace

QString book_register::following(const QString& number)
{
    return QString::number(number.toLongLong() + 1).rightJustified(number.size(), '0');
}

void book_register::reread(vx::transaction& books, std::int64_t rowid)
{
    books_.erase(rowid);
    touched_[rowid] = true;
    const bool read = books.select_rows(
        "select 领票时间, 起始编号, 截止编号, 当前票号, 状态 from 发票使用情况 where rowid = ?1", {rowid},
        [&](std::span<vx::value> row) {
            books_[rowid] = {row[0].text(), row[1].text(), row[2].text(), row[3].text(), row[4].text()};
        });
    EXPECT_TRUE(read) << books.error_text().toStdString();
}

std::optional<std::pair<std::string, QString>> book_register::check(const on_a_header& used)
{
    for (const auto& [rowid, touched] : std::exchange(touched_, {})) {
        const auto found = books_.find(rowid);
        if (found == books_.end())
            continue;
        const book& held = found->second;
        const bool used_up = held.state == "使用完毕";
        if (!used_up && (held.state != "使用中" || held.current.isEmpty()))
            continue;
        // A book's numbers, first to last or to the one before its current one, each on a header.
        for (QString number = held.first; used_up ? !after(number, held.last) : number != held.current;
             number = following(number)) {
            if (!used_up && after(number, held.last))
                return std::pair{"the book in use has no number missing below its current one",
                                 "book " + held.first + " to " + held.last + " stands at " + held.current +
                                     ", past its end"};
            if (!used(number))
                return std::pair{used_up ? "a used-up book has every number on a stored header"
                                         : "the book in use has no number missing below its current one",
                                 "book " + held.first + " to " + held.last + " (" + held.state + ", at " +
                                     held.current + ") never gave " + number};
        }
    }
    return std::nullopt;
}

std::optional<QString> book_register::current_number() const
{
    std::optional<QString> current;
    int in_use = 0;
    for (const auto& [rowid, held] : books_) {
        if (held.state == "使用中" && ++in_use == 1)
            current = held.current;
    }
    return in_use == 1 ? current : std::nullopt;
}

std::optional<QString> book_register::next_number(const on_a_header& used) const
{
    std::vector<const book*> in_use;
    for (const auto& [rowid, held] : books_) {
        if (held.state == "使用中")
            in_use.push_back(&held);
    }
    if (in_use.size() > 1)
        return std::nullopt;
    std::map<QString, const book*> fresh;
    for (const auto& [rowid, held] : books_) {
        if (held.state == "新票")
            fresh.emplace(held.received, &held);
    }
    auto next_fresh = fresh.begin();
    const book* open = in_use.empty() ? nullptr : in_use.front();
    QString number = open ? (open->current.isEmpty() ? open->first : open->current) : QString();
    for (;;) {
        if (!open) {
            if (next_fresh == fresh.end())
                return std::nullopt;
            open = (next_fresh++)->second;
            number = open->first;
        }
        if (!used(number))
            return number;
        number = following(number);
        if (after(number, open->last))
            open = nullptr;
    }
}

} // namespace robustness
