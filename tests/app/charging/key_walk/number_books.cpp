/*
 * Steps through the registered books in the order received, with in_use_ as the current book and
 * next_ as the number due in it. Each number used moves this position on, and the register's rows
 * are compared with what the position implies for every book.
 */
#include "tests/app/charging/key_walk/number_books.h"

#include "runtime/sql/transaction.h"

#include <QStringList>

namespace desk::walk {

void number_books::received(const QString& first, const QString& last)
{
    // Conversion drops leading zeros, so the width is kept to restore them: "00000013" is held as
    // 13 with width 8.
    books_.push_back({first.toLongLong(), last.toLongLong(), first.size()});
    if (books_.size() == 1)
        next_ = books_.front().first;
}

QString number_books::spelled(std::int64_t number, const book& in) const
{
    return QString::number(number).rightJustified(in.width, u'0');
}

QString number_books::next() const
{
    return in_use_ < books_.size() ? spelled(next_, books_[in_use_]) : QString();
}

void number_books::used()
{
    if (in_use_ >= books_.size())
        return;
    if (++next_ <= books_[in_use_].last)
        return;
    // After 12 in a book ending at 12, the next book's first number follows, even across a gap.
    // Past the last book in_use_ equals the size, which next() answers with an empty text.
    if (++in_use_ < books_.size())
        next_ = books_[in_use_].first;
}

QString number_books::differences() const
{
    QStringList stored;
    if (!vx::sqlca.select_rows(
            "select 起始编号, 状态, coalesce(当前票号, '') from 发票使用情况 order by 领票时间", {},
            [&](std::span<vx::value> row) {
                // The rows must come in the order the books were received, as the lists are
                // compared entry by entry. A null number reads as empty, which leaves the trailing
                // blank a new book is expected to have.
                stored << row[0].text() + " " + row[1].text() + " " + row[2].text();
            }))
        return "the register cannot be read";
    QStringList expected;
    for (std::size_t index = 0; index < books_.size(); ++index) {
        const book& each = books_[index];
        const QString first = spelled(each.first, each);
        if (index < in_use_)
            expected << first + " 使用完毕 " + spelled(each.last, each);
        else if (index == in_use_)
            expected << first + " 使用中 " + spelled(next_, each);
        else
            expected << first + " 新票 ";
    }
    if (stored != expected)
        return "the register holds [" + stored.join(", ") +
               "]; the books received and the numbers used since " + "make it [" + expected.join(", ") + "]";
    return {};
}

} // namespace desk::walk
