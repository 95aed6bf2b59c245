#pragma once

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
    /// A settlement of the kind of `flag_length` was stored: the oracle finds its row and works out what
    /// it has to hold from the receipts and the rows below it.
    void settled(int flag_length);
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
    std::optional<broken> compare_receipt(std::int64_t serial);
    std::optional<broken> adopt_settlement(std::int64_t rowid, settlement& stored);
    std::optional<broken> settlement_rules() const;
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

    // The books as last read.
    std::map<std::int64_t, QStringList> headers_;
    std::map<std::int64_t, stored_line> lines_;
    std::map<QString, std::multiset<typed_line>> lines_by_number_;
    std::map<std::int64_t, settlement> stored_settlements_;
};

} // namespace robustness
