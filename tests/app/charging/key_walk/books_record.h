#pragma once

#include "runtime/core/decimal.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace desk::walk {

/// A line of the form as it stood on the screen: its code, quantity and price.
struct shown_line {
    QString code;
    std::optional<vx::decimal> quantity;
    std::optional<vx::decimal> price;
    bool operator==(const shown_line&) const = default;
};

/// The walk's own record of what the cashier confirmed: each receipt charged with the lines that stood
/// on the screen when it was paid, and each number voided. It reads the books with its own statements,
/// none of the desk's, to say where they differ.
class books_record {
public:
    void charged(const QString& number, std::vector<shown_line> lines);
    /// A receipt voided after it was charged, or a number voided before it was used.
    void voided(const QString& number);
    bool is_charged(const QString& number) const;
    /// Receipts charged and numbers voided, for the walk's summary.
    int charges() const { return static_cast<int>(lines_.size()); }
    int voids() const { return static_cast<int>(voided_.size()); }

    /// How the books differ from the record, or empty: by counts of receipts and lines, or, where
    /// `thorough`, receipt by receipt and line by line.
    QString differences(bool thorough) const;

private:
    std::set<QString> charged_;
    std::set<QString> voided_;
    /// The stored lines of every receipt charged, voided later or not.
    std::map<QString, std::vector<shown_line>> lines_;
    int line_count_ = 0;
};

} // namespace desk::walk
