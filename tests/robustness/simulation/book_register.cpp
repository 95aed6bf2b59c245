/*
 * Keeps an in-memory copy of the register's rows, filed by state, so that a lost number or the
 * next number is found without rereading the table. reread() replaces the copy of one row and
 * marks it; check() then walks the numbers of the marked books and clears the marks. next_number()
 * and current_number() answer from the same copies and change nothing.
 */
#include "book_register.h"

#include <gtest/gtest.h>

namespace robustness {

namespace {

// Compares by value, not by text, so 100 is after 0099. An empty `last` has every number after it,
// which ends the walk over a book without a last number at once.
bool after(const QString& number, const QString& last)
{
    return last.isEmpty() || number.toLongLong() > last.toLongLong();
}

} // namespace

QString book_register::following(const QString& number)
{
    // The sum is padded back to the old width: 0099 gives 100, then 0100. Padding never cuts, so
    // 999 gives 1000.
    return QString::number(number.toLongLong() + 1).rightJustified(number.size(), '0');
}

void book_register::reread(vx::transaction& books, std::int64_t rowid)
{
    // The old copy is unfiled by its old state first; otherwise a book gone from 新票 to 使用中 would
    // still be offered as a new one.
    if (const auto old = books_.find(rowid); old != books_.end()) {
        in_use_.erase(rowid);
        if (old->second.state == "新票")
            fresh_.erase(old->second.received);
        books_.erase(old);
    }
    touched_[rowid] = true;
    // A deleted row brings no callback, so its book stays forgotten and check() passes over its
    // mark.
    const bool read = books.select_rows(
        "select 领票时间, 起始编号, 截止编号, 当前票号, 状态 from 发票使用情况 where rowid = ?1", {rowid},
        [&](std::span<vx::value> row) {
            const book& read =
                books_[rowid] = {row[0].text(), row[1].text(), row[2].text(), row[3].text(), row[4].text()};
            if (read.state == "使用中")
                in_use_.insert(rowid);
            else if (read.state == "新票")
                fresh_.emplace(read.received, rowid);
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
            // The walk over a book in use stops only where the text equals the current number. A
            // current number outside the book would never be met, so passing the last number ends
            // the walk.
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
    if (in_use_.size() != 1)
        return std::nullopt;
    return books_.at(*in_use_.begin()).current;
}

std::optional<QString> book_register::next_number(const on_a_header& used) const
{
    if (in_use_.size() > 1)
        return std::nullopt;
    auto next_fresh = fresh_.begin();
    const book* open = in_use_.empty() ? nullptr : &books_.at(*in_use_.begin());
    QString number = open ? (open->current.isEmpty() ? open->first : open->current) : QString();
    for (;;) {
        if (!open) {
            if (next_fresh == fresh_.end())
                return std::nullopt;
            open = &books_.at((next_fresh++)->second);
            number = open->first;
        }
        if (!used(number))
            return number;
        number = following(number);
        // With 0005 both used and last, 0006 is past the end, and the search goes on with the new
        // book received next.
        if (after(number, open->last))
            open = nullptr;
    }
}

} // namespace robustness
