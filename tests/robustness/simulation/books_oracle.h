#pragma once

#include "book_register.h"
#include "runtime/sql/transaction.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace robustness {

/// A line as the cashier typed it, in the units that the books hold: the quantity in hundredths as the
/// column keeps it, the price in fen.
struct typed_line {
    QString code;
    std::int64_t hundredths = 0;
    std::int64_t price_fen = 0;
    bool operator==(const typed_line&) const = default;
    bool operator<(const typed_line& other) const
    {
        return std::tie(code, hundredths, price_fen) <
               std::tie(other.code, other.hundredths, other.price_fen);
    }
};

/// What a line comes to on paper: quantity × price, rounded to the fen half away from zero.
std::int64_t line_fen(const typed_line& line);

/// A receipt that the desk confirmed: its header as the form held it, and its lines.
struct confirmed_receipt {
    std::int64_t serial = 0;
    QString number;
    QString time;
    QString payer;
    QString cashier;
    QString department;
    bool voided = false;
    /// Whether the administrator allowed refunds on its form.
    bool authorised = false;
    std::vector<typed_line> lines;

    std::int64_t printed_fen() const;
};

/// The texts that a receipt prints its amounts with.
struct printed_receipt {
    QString amount;
    QString words;
    std::vector<QString> lines;
};

/// A rule of the books that is broken, and how.
struct broken {
    std::string rule;
    std::string detail;
};

/// A row of a settlement's statistics grid or printed report as the desk retrieved it: an item at a
/// price, its quantity and its amount over the period.
struct statistics_line {
    QString code;
    vx::value quantity;
    vx::value price;
    vx::value amount;
};

/// What the desk shows of a settlement it stored: the grid's and the report's rows and totals as shown.
struct settlement_statistics {
    std::vector<statistics_line> grid;
    QString grid_total;
    std::vector<statistics_line> report;
    QString report_total;
};

/// Knows only what the simulation confirmed at the desk and what the books hold, read row by row with
/// plain selects of stored columns; it uses none of the desk's statements or sums and adds up in fen.
/// To reread only what changed, it keeps a log of the rows that each write touches, by triggers of its
/// own in the books file (install_change_log); what a trigger logs is rolled back with the write.
class books_oracle {
public:
    /// Adds the log to books that have no receipts or settlements yet.
    static void install_change_log(vx::transaction& books);

    /// Watches the books at `path` through a connection of its own.
    explicit books_oracle(const QString& path);

    // What the simulation confirms, each followed by check().
    void charged(confirmed_receipt receipt);
    void voided(std::int64_t serial);
    /// A settlement of the kind of `flag_length` was stored and the desk showed `shown` of it: the oracle
    /// finds its row and works out what it has to hold from the receipts and the rows below it, and what
    /// its grid and report have to show, line by line.
    void settled(int flag_length, settlement_statistics shown);
    /// The latest settlement of `flag` left the books.
    void deleted(const QString& flag);

    /// The printed receipt of `serial` against its lines; the payment's amount due, as the desk asked.
    std::optional<broken> printed(std::int64_t serial, const printed_receipt& paper, const QString& due);
    /// The browser's list of charged receipts from `from` to `until`: each receipt's amount as listed
    /// (by number) and the total under the list.
    std::optional<broken> browsed(const QString& from, const QString& until,
                                  const std::map<QString, QString>& listed, const QString& total);

    /// Every rule over what changed since the last check, and over the settlements where they changed.
    std::optional<broken> check();

    /// From now on the rules over all the settlements and receipts run after every step too, however
    /// many there are, and what they find must be what the rules over the changes found.
    void run_full_rules_every_step() { full_every_step_ = true; }

    /// The number the desk must give the next form, from the register and the numbers on the headers.
    std::optional<QString> next_number() const;
    /// The current number of the book in use, which a form must carry to be stored.
    std::optional<QString> current_number() const { return register_.current_number(); }
    /// The end of the latest period the books hold settled: a header at or before it would be booked by
    /// no settlement. Empty before the first settlement.
    std::optional<QString> latest_settled_end() const;

    // What the simulation reads of the record to play the cashier and the administrator.
    const std::map<std::int64_t, confirmed_receipt>& receipts() const { return receipts_; }
    /// Receipts by 发生时间.
    const std::map<QString, std::int64_t>& by_time() const { return by_time_; }
    /// The stored settlements of a kind by flag, in order (to their rowids).
    const std::map<QString, std::int64_t>& flags(int flag_length) const;
    /// The first lower flag of `lower_length` after the range of the latest roll-up above it.
    std::optional<QString> first_unrolled(int lower_length) const;
    /// The end of the range of the latest roll-up of `flag_length`.
    std::optional<QString> latest_end_flag(int flag_length) const;

private:
    struct settlement {
        QString settled_at, begin, end, begin_number, end_number, operator_name, flag, begin_flag, end_flag;
        std::optional<std::int64_t> amount;
        /// The oracle's own number for the row, which no later row takes again as a rowid may.
        std::int64_t id = 0;
        /// For a day: the receipts it holds. For a roll-up: the rows it covered, by id.
        std::vector<std::int64_t> held;
        /// Whether the stored columns are the same.
        bool same_columns(const settlement& other) const;
    };
    struct stored_line {
        QString number;
        typed_line line;
    };

    std::optional<broken> reread();
    std::optional<broken> adopt_changes();
    std::optional<broken> compare_receipt(std::int64_t serial);
    std::optional<broken> adopt_settlement(std::int64_t rowid, settlement& stored);
    /// What the rules over the changes and the full rules both work out, to be compared.
    struct findings {
        std::set<std::int64_t> misbooked; ///< receipts from the first day on not booked once, nor after
        std::set<std::pair<int, QString>> unrolled; ///< lower rows outside every roll-up, by kind and flag
        // Where both run after every step: how many stored days take in each receipt (where any does),
        // and every row at the top, by kind and flag.
        std::map<std::int64_t, int> booked;
        std::set<std::pair<int, QString>> tops;
        bool operator==(const findings&) const = default;
    };
    std::optional<broken> settlement_rules(findings& found) const;
    std::optional<broken> incremental_rules(findings& found) const;
    std::optional<broken> booked_once(const std::set<std::int64_t>& misbooked) const;
    std::optional<broken> rollable(const std::set<std::pair<int, QString>>& unrolled,
                                   const std::function<std::optional<QString>(int)>& end_above) const;
    std::optional<broken> compare_statistics(const settlement& row, const settlement_statistics& shown) const;
    void book(std::int64_t day, int by);
    std::optional<settlement> read_settlement(std::int64_t rowid);
    std::int64_t leaf_total(std::int64_t id, std::vector<const settlement*>& days) const;
    void visit_below(std::int64_t id, const std::function<void(std::int64_t)>& each) const;
    std::optional<broken> booked_twice(const settlement& one, const settlement& other) const;
    std::optional<broken> to_top(std::int64_t id, int by);
    std::optional<broken> file(std::int64_t rowid);
    std::optional<broken> forget(std::int64_t rowid);

    vx::transaction books_;
    std::int64_t last_logged_ = 0;

    // The record: what the desk confirmed.
    std::map<std::int64_t, confirmed_receipt> receipts_;
    std::map<QString, std::int64_t> by_number_;
    std::map<QString, std::int64_t> by_time_;
    std::set<std::pair<qsizetype, std::int64_t>> numbers_;
    std::map<std::int64_t, settlement> settlements_;
    /// Every settlement ever adopted, deleted ones too, for the roll-ups that still hold them; by id.
    std::map<std::int64_t, settlement> ever_settled_;
    std::optional<QString> number_used_twice_;
    std::optional<int> pending_settlement_;
    settlement_statistics pending_statistics_;
    bool full_every_step_ = false;
    std::vector<QString> pending_deletions_;
    std::set<std::int64_t> touched_receipts_;
    std::set<std::int64_t> touched_settlements_;

    // The settlements filed so that a step's rules look only at what it changed: by kind and flag, by
    // kind and start (a day's period, a roll-up's range); for every row how many stored roll-ups reach
    // it (none: it is at the top); for every day how many top rows reach it, and those reached by start.
    std::map<int, std::map<QString, std::int64_t>> flags_;
    std::map<int, std::map<QString, std::int64_t>> starts_;
    std::set<std::int64_t> stored_ids_;
    std::map<std::int64_t, int> reach_;
    std::map<std::int64_t, int> leaf_refs_;
    std::map<QString, std::int64_t> leaves_;
    std::int64_t top_total_ = 0;
    std::int64_t leaf_total_ = 0;
    // Receipts by how many stored days take them in, and the times of those that none takes in; the rows
    // at the top by kind and flag.
    std::map<std::int64_t, int> booked_;
    std::set<QString> unbooked_;
    std::set<std::int64_t> overbooked_;
    std::set<std::pair<int, QString>> tops_;
    book_register register_;

    // The books as last read.
    std::map<std::int64_t, QStringList> headers_;
    std::map<std::int64_t, stored_line> lines_;
    std::map<QString, std::multiset<typed_line>> lines_by_number_;
    std::map<std::int64_t, settlement> stored_settlements_;
};

} // namespace robustness
