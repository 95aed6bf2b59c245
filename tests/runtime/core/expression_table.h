#pragma once

#include "runtime/core/expression.h"
#include "runtime/core/text.h"

#include <string>
#include <vector>

namespace vx::testing {

/// A few rows of named columns, with arguments that read the same in every row.
class expression_table final : public expression_source {
public:
    struct column {
        QString name;
        std::vector<value> cells; ///< one per row
    };

    expression_table(std::vector<column> columns, std::vector<column> arguments = {}, int current = 1)
        : columns_(std::move(columns)), arguments_(std::move(arguments)), current_(current)
    {
    }

    std::optional<int> find_name(QStringView name) const override
    {
        for (std::size_t at = 0; at < columns_.size(); ++at) {
            if (same_name(columns_[at].name, name))
                return static_cast<int>(at);
        }
        for (std::size_t at = 0; at < arguments_.size(); ++at) {
            if (same_name(arguments_[at].name, name))
                return -1 - static_cast<int>(at);
        }
        return std::nullopt;
    }

    value read(int handle, int row) const override
    {
        if (handle < 0)
            return arguments_[-1 - handle].cells.front();
        if (row < 1 || row > row_count())
            return {};
        return columns_[handle].cells[row - 1];
    }

    int row_count() const override
    {
        return columns_.empty() ? 0 : static_cast<int>(columns_.front().cells.size());
    }

    int current_row() const override { return current_; }

private:
    std::vector<column> columns_;
    std::vector<column> arguments_;
    int current_;
};

/// Kind and text, so that a failure shows both and 2 (integer) differs from 2 (decimal).
inline std::string described(const value& shown)
{
    static const char* const kinds[] = {"null", "text", "integer", "decimal", "date", "time", "datetime"};
    return std::string(kinds[static_cast<int>(shown.kind())]) + " " + shown.text().toStdString();
}

/// The decimal that `number` reads as; throws where it reads as none, so that a case can never stand on
/// an empty value.
inline value exact(const char* number)
{
    return decimal::parse(QString::fromUtf8(number)).value();
}

inline value moment(const char* text)
{
    return *parse_datetime(QString::fromUtf8(text));
}

/// The value of `text` at `at`, or a note that it did not parse.
inline std::string evaluated(const expression_source& source, const QString& text, position at = {1})
{
    const std::optional<expression> parsed = expression::parse(text, source);
    return parsed ? described(parsed->evaluate(source, at)) : "not parsed";
}

} // namespace vx::testing
