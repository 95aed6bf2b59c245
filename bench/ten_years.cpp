/*
 * Makes an SQLite file with ten years of a charging desk's receipts, invoice books and
 * settlements, or answers the path of one made before. ten_years_of_books creates the database
 * under a temporary name, has fill write the rows in one transaction, and renames the file when it
 * is complete. fill goes through the days in order, as receipt numbers, books and settled days
 * build on one another, and roll_up then makes months from days and years from months. The last
 * day and the month and year that hold it stay without a settlement, left for the benchmarks.
 */
#include "bench/ten_years.h"

#include "app/common/password.h"
#include "bench/price_list.h"
#include "bench/seeded.h"
#include "database/create_database.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace std::chrono;

namespace bench {

namespace {

constexpr int book_size = 1000;
constexpr int books_ahead = 50;
constexpr int receipt_lines = 3;
const vx::date first_day = local_days{year{2016} / January / 1};

// The desk opens at 07:30 and the last receipt is taken before 17:30; the day is settled at 17:40, its
// month (on its last working day) at 17:50 and its year at 17:55.
constexpr seconds opening = hours{7} + minutes{30};
// 07:30 plus 36,000 seconds is 17:30; the draws stop at 35,999, so the latest receipt possible is
// stamped 17:29:59.
constexpr int open_seconds = 10 * 3600;

void fail(sqlite3* books, const char* doing)
{
    throw std::runtime_error(std::string("making the benchmark's books: ") + doing + ": " +
                             sqlite3_errmsg(books));
}

// A prepared statement whose values are bound from left to right by chained calls: text, integer,
// fen and null fill the next placeholder, and run executes the row and starts over at the first. A
// row has to bind as many values as the SQL has placeholders, as SQLite keeps earlier bindings
// across a reset and would store the previous row's value.
class statement {
public:
    statement(sqlite3* books, const char* sql) : books_(books)
    {
        if (sqlite3_prepare_v2(books, sql, -1, &statement_, nullptr) != SQLITE_OK)
            fail(books, sql);
    }
    ~statement() { sqlite3_finalize(statement_); }
    statement(const statement&) = delete;
    statement& operator=(const statement&) = delete;

    statement& text(const QString& value)
    {
        const QByteArray utf8 = value.toUtf8();
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // it copy the bytes, which are gone when this method returns.
        sqlite3_bind_text(statement_, ++bound_, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    statement& integer(std::int64_t value)
    {
        sqlite3_bind_int64(statement_, ++bound_, value);
        return *this;
    }
    /// An amount in yuan, given in fen, as the desk writes it: a plain number.
    statement& fen(std::int64_t value)
    {
        // Whole yuan go in as integers and the rest as reals: 1200 fen becomes 12 and 1250 becomes
        // 12.5.
        if (value % 100 == 0)
            sqlite3_bind_int64(statement_, ++bound_, value / 100);
        else
            sqlite3_bind_double(statement_, ++bound_, static_cast<double>(value) / 100.0);
        return *this;
    }
    statement& null()
    {
        sqlite3_bind_null(statement_, ++bound_);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(statement_) != SQLITE_DONE)
            fail(books_, sqlite3_sql(statement_));
        sqlite3_reset(statement_);
        bound_ = 0;
    }

private:
    sqlite3* books_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

void execute(sqlite3* books, const char* sql)
{
    if (sqlite3_exec(books, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(books, sql);
}

QString moment(vx::datetime at)
{
    return vx::to_text(at);
}

// Pads to eight digits, 42 to "00000042", so that comparing the texts orders them as the numbers
// do.
QString invoice_number(std::int64_t value)
{
    return QString::number(value).rightJustified(8, '0');
}

// The day's digits cut to length: 31 December 2025 gives "20251231" for 8, "202512" for 6 and
// "2025" for 4. roll_up groups by these prefixes.
QString flag(vx::date day, int length)
{
    const year_month_day ymd{day};
    const QString full =
        QString::asprintf("%04d%02u%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                          static_cast<unsigned>(ymd.day()));
    return full.left(length);
}

/// A settled day, month or year as its row of 结帐记录 holds it.
struct settled {
    vx::date last_day{};
    vx::datetime begin{};
    vx::datetime end{};
    QString begin_number;
    QString end_number;
    std::int64_t fen = 0;
    // The first and last of the lower periods rolled up; empty for a day, which is stored as null.
    QString begin_flag;
    QString end_flag;
};

/// How many receipts each day of the ten years takes: none on Sundays, half on Saturdays, the rest
/// spread unevenly over the working days, `receipts` in all.
std::vector<int> receipts_per_day(int receipts, int days, seeded& random)
{
    std::vector<double> weight(static_cast<std::size_t>(days));
    double total = 0;
    for (int day = 0; day < days; ++day) {
        const weekday of{first_day + vx::date::duration{day}};
        double w = of == Sunday ? 0 : random.between(60, 140) / 100.0;
        if (of == Saturday)
            w /= 2;
        weight[static_cast<std::size_t>(day)] = w;
        total += w;
    }
    std::vector<int> counts(static_cast<std::size_t>(days));
    double running = 0;
    std::int64_t given = 0;
    for (int day = 0; day < days; ++day) {
        running += weight[static_cast<std::size_t>(day)];
        // Rounds the running sum, not each day's share, so the rounding errors do not add up: 10
        // receipts over three equal days give 3, 7 and 10 so far, thus 3, 4 and 3, and the last
        // day brings the sum to `receipts`.
        const auto upto = static_cast<std::int64_t>(receipts * running / total + 0.5);
        counts[static_cast<std::size_t>(day)] = static_cast<int>(upto - given);
        given = upto;
    }
    return counts;
}

/// `count` different seconds of the opening hours, in order.
std::vector<int> seconds_of_day(int count, seeded& random)
{
    std::vector<bool> taken(open_seconds);
    // Draws again on a second already taken, so `count` must not exceed open_seconds or the loop
    // would not end.
    for (int placed = 0; placed < count;) {
        const int second = random.between(0, open_seconds - 1);
        if (!taken[static_cast<std::size_t>(second)]) {
            taken[static_cast<std::size_t>(second)] = true;
            ++placed;
        }
    }
    std::vector<int> seconds;
    for (int second = 0; second < open_seconds; ++second)
        if (taken[static_cast<std::size_t>(second)])
            seconds.push_back(second);
    return seconds;
}

void store_settlement(statement& insert, const settled& period, vx::datetime at, const QString& period_flag)
{
    insert.text(moment(at))
        .text(moment(period.begin))
        .text(moment(period.end))
        .text(period.begin_number)
        .text(period.end_number)
        .text("管理员")
        .fen(period.fen)
        .text(period_flag);
    if (period.begin_flag.isEmpty())
        insert.null().null();
    else
        insert.text(period.begin_flag).text(period.end_flag);
    insert.run();
}

/// Rolls the settled rows up by the first `length` characters of their flags, all but the last group,
/// which the benchmark settles itself.
std::vector<settled> roll_up(const std::vector<settled>& lower, int lower_length, int length,
                             statement& insert, seconds at)
{
    std::vector<settled> rows;
    for (std::size_t first = 0; first < lower.size();) {
        // `lower` is in date order, so a group is a run of neighbours with the same prefix: the
        // days of January 2016 share "201601".
        std::size_t last = first;
        const QString group = flag(lower[first].last_day, length);
        while (last + 1 < lower.size() && flag(lower[last + 1].last_day, length) == group)
            ++last;
        // The day kept is the last one with receipts, which need not be the last of the calendar
        // month.
        settled row{.last_day = lower[last].last_day,
                    .begin = lower[first].begin,
                    .end = lower[last].end,
                    .begin_number = lower[first].begin_number,
                    .end_number = lower[last].end_number,
                    .begin_flag = flag(lower[first].last_day, lower_length),
                    .end_flag = flag(lower[last].last_day, lower_length)};
        for (std::size_t index = first; index <= last; ++index)
            row.fen += lower[index].fen;
        rows.push_back(row);
        first = last + 1;
    }
    // Dropped before storing and returning, so December 2025 gets no row and is not among the
    // months that the years are made from; the pass over the months then drops 2025 in turn.
    if (!rows.empty() && flag(rows.back().last_day, length) == flag(last_day(), length))
        rows.pop_back();
    for (const settled& row : rows)
        store_settlement(insert, row, row.last_day + at, flag(row.last_day, length));
    return rows;
}

void fill(sqlite3* books, int receipts, const QString& password_hash)
{
    // The seed is the receipt count and one generator serves the whole fill, so adding, removing
    // or moving a draw changes what comes after it.
    seeded random(static_cast<std::uint64_t>(receipts));
    execute(books, "BEGIN");

    statement operator_row(books, "INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES (?, ?, ?, '02')");
    const std::array cashiers = {"张丽", "王芳", "李娜", "刘洋", "陈静", "杨敏", "赵磊"};
    for (std::size_t index = 0; index < cashiers.size(); ++index)
        operator_row.text(QString::number(index + 2).rightJustified(2, '0'))
            .text(QString::fromUtf8(cashiers[index]))
            .text(password_hash)
            .run();
    execute(books, "INSERT INTO 信息 VALUES ('单位名称', '体检中心')");
    execute(books,
            "INSERT INTO 科室信息 VALUES ('02', '内科'), ('03', '外科'), ('04', '妇科'), ('05', '眼科'), "
            "('06', '口腔科')");

    const std::vector<charge_item> items = price_list(5000);
    statement item_row(books, "INSERT INTO 收费项目 VALUES (?, ?, ?, ?)");
    for (const charge_item& item : items)
        item_row.text(item.code).text(item.name).text(item.unit).fen(item.price_fen).run();

    statement header(books,
                     "INSERT INTO 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废, 科室) VALUES (?, ?, ?, "
                     "?, ?, ?)");
    statement line(books, "INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES (?, ?, ?, ?)");
    statement settlement(books, "INSERT INTO 结帐记录 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    statement book(books,
                   "INSERT INTO 发票使用情况 (领票时间, 起始编号, 截止编号, 状态, 当前票号) VALUES (?, ?, ?, "
                   "?, ?)");

    const std::array surnames = {"王", "李", "张", "刘", "陈", "杨", "黄",
                                 "赵", "吴", "周", "徐", "孙", "马", "朱"};
    const std::array given = {"伟", "芳", "娜", "敏", "静", "强", "磊",   "洋",   "艳",   "勇",
                              "军", "杰", "娟", "涛", "明", "超", "秀英", "桂英", "建华", "晓东"};
    const int days = static_cast<int>((last_day() - first_day).count()) + 1;
    const std::vector<int> per_day = receipts_per_day(receipts, days, random);

    std::vector<settled> settled_days;
    std::int64_t number = 0;
    int lines_of_previous = receipt_lines;
    for (int day = 0; day < days; ++day) {
        const vx::date today = first_day + vx::date::duration{day};
        const int count = per_day[static_cast<std::size_t>(day)];
        if (count == 0)
            continue;
        settled period{.last_day = today};
        const QString on_duty = QString::fromUtf8(cashiers[static_cast<std::size_t>(day) % cashiers.size()]);
        for (const int second : seconds_of_day(count, random)) {
            ++number;
            // Receipts 1, 1001, 2001 and so on open a book. It is entered as used up at once, with
            // its end as the current number; the last book's row is changed after the loop where
            // receipts are left in it.
            if ((number - 1) % book_size == 0) {
                const std::int64_t end = number + book_size - 1;
                // Issued shortly after 07:00, before the desk opens and so ahead of the book's
                // first receipt.
                book.text(moment(vx::datetime{today} + hours{7} + seconds{number / book_size % 60}))
                    .text(invoice_number(number))
                    .text(invoice_number(end))
                    .text("使用完毕")
                    .text(invoice_number(end))
                    .run();
            }
            const vx::datetime at = vx::datetime{today} + opening + seconds{second};
            const QString payer = QString::fromUtf8(surnames[random.next() % surnames.size()]) +
                                  QString::fromUtf8(given[random.next() % given.size()]);
            const bool voided = random.chance(5);
            const QString department =
                random.chance(850) ? "01" : "0" + QString::number(random.between(2, 6));
            header.text(invoice_number(number))
                .text(moment(at))
                .text(payer)
                .text(on_duty)
                .text(voided ? "1" : "0")
                .text(department)
                .run();
            // Every second receipt makes up the lines of the one before: three on average.
            const int lines = number % 2 == 1 ? random.between(1, 5) : 2 * receipt_lines - lines_of_previous;
            // An odd receipt with 5 lines is followed by one with 2 × 3 - 5 = 1, so a pair has
            // six; drawing from 1 to 5 keeps the second count within 1 to 5 too.
            lines_of_previous = lines;
            std::array<std::size_t, 5> chosen{};
            for (int index = 0; index < lines; ++index) {
                std::size_t item = 0;
                bool again = true;
                while (again) {
                    // Most lines are the hundred everyday examinations.
                    item = static_cast<std::size_t>(random.chance(800) ? random.between(0, 99)
                                                                       : random.between(0, 4999));
                    // Compares with the entries filled so far, as the zeros in the rest would rule
                    // out item 0. Redrawing keeps an item from appearing twice on one receipt.
                    again = std::find(chosen.begin(), chosen.begin() + index, item) != chosen.begin() + index;
                }
                chosen[static_cast<std::size_t>(index)] = item;
                const int quantity = random.chance(900) ? 1 : random.between(2, 3);
                line.text(invoice_number(number))
                    .text(items[item].code)
                    .integer(quantity)
                    .fen(items[item].price_fen)
                    .run();
                // The lines of a voided receipt are stored, but its amount stays out of the day's
                // sum, while its number still counts in the day's range.
                if (!voided)
                    period.fen += quantity * items[item].price_fen;
            }
            if (period.begin_number.isEmpty()) {
                period.begin = at;
                period.begin_number = invoice_number(number);
            }
            period.end_number = invoice_number(number);
        }
        period.end = vx::datetime{today} + hours{17} + minutes{40};
        if (today != last_day()) {
            store_settlement(settlement, period, period.end, flag(today, 8));
            settled_days.push_back(period);
        }
    }

    const std::vector<settled> months = roll_up(settled_days, 8, 6, settlement, hours{17} + minutes{50});
    roll_up(months, 6, 4, settlement, hours{17} + minutes{55});

    // The book in use goes on after the last receipt; more books wait in the cupboard.
    const vx::datetime received = vx::datetime{last_day()} + hours{7};
    std::int64_t book_end = (number + book_size - 1) / book_size * book_size;
    // With 99,950 receipts, book_end is rounded up to 100,000, and the book ending there is put
    // back in use with 99,951 as its current number.
    if (number % book_size != 0) {
        statement in_use(books, "UPDATE 发票使用情况 SET 状态 = '使用中', 当前票号 = ? WHERE 截止编号 = ?");
        in_use.text(invoice_number(number + 1)).text(invoice_number(book_end)).run();
    } else {
        // The last receipt filled its book, so a new one is put in use: after 100,000 it runs from
        // 100,001 to 101,000. It is issued a minute before the waiting books.
        book_end += book_size;
        book.text(moment(received - minutes{1}))
            .text(invoice_number(book_end - book_size + 1))
            .text(invoice_number(book_end))
            .text("使用中")
            .text(invoice_number(number + 1))
            .run();
    }
    for (int ahead = 0; ahead < books_ahead; ++ahead)
        book.text(moment(received + seconds{ahead}))
            .text(invoice_number(book_end + ahead * book_size + 1))
            .text(invoice_number(book_end + (ahead + 1) * book_size))
            .text("新票")
            .null()
            .run();
    execute(books, "COMMIT");
}

} // namespace

// A moment on the last day between its last receipt, before 17:30, and the 17:40 at which the made
// days are settled.
vx::datetime closing_time()
{
    return vx::datetime{last_day()} + hours{17} + minutes{35};
}

// A Wednesday; on a Sunday it would have no receipts to settle. fill and roll_up compare with it
// to leave its periods open.
vx::date last_day()
{
    return local_days{year{2025} / December / 31};
}

QString ten_years_of_books(const QString& folder, int receipts)
{
    // The name changes whenever what is made changes, so that an old file is never taken for new.
    const QString path = QDir(folder).absoluteFilePath(QString("ten_years_%1_v3.db").arg(receipts));
    // An existing file is taken as it is, without looking inside, which holds because the final
    // name appears only after a complete build.
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    const QString building = path + ".new";
    QFile::remove(building);
    const std::optional<QString> hash = desk::hash_password("135246");
    if (!hash || !books::create_database(building, *hash))
        throw std::runtime_error("the benchmark's books cannot be made");
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(building).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> books(raw, &sqlite3_close);
    // Made in one pass that nothing else reads: no journal, no waiting for the disk.
    execute(books.get(), "PRAGMA journal_mode = OFF");
    execute(books.get(), "PRAGMA synchronous = OFF");
    execute(books.get(), "PRAGMA cache_size = -262144");
    fill(books.get(), receipts, *hash);
    // Closed before the rename, so that the file is complete and no handle holds it. fill's
    // statements are finalized by then, which sqlite3_close requires.
    sqlite3_close(books.release());
    if (!QFile::rename(building, path))
        throw std::runtime_error("the benchmark's books cannot be kept");
    return path;
}

} // namespace bench
