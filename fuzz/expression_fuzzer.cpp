// Parses any text as an expression over a few rows of columns of every kind, and evaluates it on each
// row and beyond them.

#include "fuzz_text.h"
#include "runtime/core/decimal.h"
#include "runtime/core/expression.h"

#include <array>

namespace {

// Gives the parser and the evaluator a fixed table of three rows; a column's handle is its index
// in names.
class rows final : public vx::expression_source {
public:
    std::optional<int> find_name(QStringView name) const override
    {
        // Case does not matter: DAY finds handle 3, just as day does.
        for (std::size_t index = 0; index < names.size(); ++index)
            if (name.compare(names[index], Qt::CaseInsensitive) == 0)
                return static_cast<int>(index);
        return std::nullopt;
    }

    vx::value read(int handle, int row) const override
    {
        // Rows outside 1 to 3 read as an empty value, which the loop below asks for with rows 0
        // and 4.
        if (row < 1 || row > row_count())
            return {};
        // The cases follow the order of names; handle 4, moment, falls to the default.
        switch (handle) {
        case 0:
            return row * 12;
        case 1:
            return vx::decimal::from_units(350 * row, 2);
        case 2:
            // Row 2 is null, so expressions also meet a missing text.
            return row == 2 ? vx::value() : vx::value("张三 O'Brien 100%");
        case 3:
            return vx::date{std::chrono::days{20000 + row}};
        default:
            return vx::datetime{std::chrono::seconds{1767225600 + row * 3600}};
        }
    }

    int row_count() const override { return 3; }
    int current_row() const override { return 2; }

    // Reordering these means reordering the cases in read.
    const std::array<QString, 5> names = {"a", "b", "姓名", "day", "moment"};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Shared by all inputs, which is possible because it is const and holds no state that changes.
    static const rows source;
    const std::optional<vx::expression> parsed = vx::expression::parse(fuzz::text_of(data, size), source);
    if (!parsed)
        return 0;
    // Runs one row past either end of the table.
    for (int row = 0; row <= 4; ++row) {
        (void)parsed->evaluate(source, {.row = row, .page = 1, .page_count = 2});
        (void)parsed->holds(source, {.row = row});
    }
    return 0;
}
