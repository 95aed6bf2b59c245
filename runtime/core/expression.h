#pragma once

#include "runtime/core/value.h"

#include <memory>

namespace vx {

/// What the names in an expression stand for: columns, computed fields and retrieval arguments.
class expression_source {
public:
    /// A handle for read(), or nothing for an unknown name. Asked once, when parsing.
    virtual std::optional<int> find_name(QStringView name) const = 0;
    /// Null for a row that does not exist, unless the name is the same in every row.
    virtual value read(int handle, int row) const = 0;
    virtual int row_count() const = 0;
    virtual int current_row() const = 0;

protected:
    ~expression_source() = default;
};

/// Where an expression is evaluated. Rows and pages count from 1.
struct position {
    int row = 0;
    int page = 1;
    int page_count = 1;
};

/// A parsed formula of a computed field, filter, find, protection or colour. Cheap to copy.
///
/// Operators: + - * /, = <> < <= > >=, [not] like, not, and, or. "+" joins where a side is a text.
/// Texts stand in single or double quotes, a quote inside doubled. In a like pattern "%" is any run,
/// "_" any character and "\" takes the next one literally; letters match in either case. Truth is 1
/// or 0, and null spreads as in SQL. Names and functions match in any case.
///
/// Functions: if, isnull, mod, round, rgb, len, left, right, mid, string, date, time, datetime, today,
/// now, daynumber, getrow, currentrow, page, pagecount, and sum(... for all), which is 0 over no rows.
/// today() carries the time of day, so that a format can show both.
class expression {
public:
    /// Nothing for a malformed text, an unknown name or function, or nesting beyond reason.
    static std::optional<expression> parse(QStringView text, const expression_source& source);

    /// Never throws: what cannot be worked out, an overflow included, is null.
    value evaluate(const expression_source& source, position at) const;
    /// Whether it comes out as a number other than 0.
    bool holds(const expression_source& source, position at) const;

    struct node;

private:
    std::shared_ptr<const node> root_;
};

/// An expression that stands for exactly this value: the only way for typed text into a condition.
QString literal(const value& constant);
/// The right side of a "like" that matches every text which contains `part`, taken literally.
QString pattern_containing(const QString& part);

} // namespace vx
