#pragma once

#include "tests/app/charging/key_walk/figure.h"

#include "runtime/core/calendar.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace desk::walk {

/// A line as the walk expects it stored: the code and the quantity that stood on the screen, the price
/// from the walk's own list.
struct walk_line {
    QString code;
    exact quantity = 0;
    std::int64_t price_fen = 0;
    bool operator==(const walk_line&) const = default;
};

/// A receipt as the walk expects it: the number its books give, the payer and the lines on the screen
/// when it was paid, and the amount the walk works out from them.
struct walk_receipt {
    QString number;
    QString payer;
    std::vector<walk_line> lines;
    /// The latest settled end when it was charged, after which it is stored, and the earliest moment
    /// it may be stored at: its form's time, or the moment of the charge where that lay in a settled
    /// period. Free where the walk does not know them yet.
    vx::datetime after{};
    vx::datetime not_before{};
    /// Each line rounded to the fen, summed in fen.
    std::int64_t fen() const;
};

/// The walk's own record of what the cashier confirmed: each receipt charged, and each number voided.
/// It reads the books with its own statements, none of the desk's, to say where they differ.
class books_record {
public:
    void charged(walk_receipt receipt);
    /// A receipt voided after it was charged, or a number voided before it was used.
    void voided(const QString& number);
    bool is_charged(const QString& number) const;
    const walk_receipt* receipt(const QString& number) const;
    /// Receipts charged and numbers voided, for the walk's summary.
    int charges() const { return static_cast<int>(receipts_.size()); }
    int voids() const { return static_cast<int>(voided_.size()); }

    /// How the books differ from the record, or empty: by counts of receipts and lines, or, where
    /// `thorough`, receipt by receipt (number, payer and time) and line by line (code, quantity and
    /// price).
    QString differences(bool thorough) const;

private:
    std::set<QString> charged_;
    std::set<QString> voided_;
    /// Every receipt charged, voided later or not.
    std::map<QString, walk_receipt> receipts_;
    int line_count_ = 0;
};

} // namespace desk::walk
