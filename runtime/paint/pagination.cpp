/*
 * Breaks rows into pages in a single pass, recording the top of each row as it goes, and then
 * places the summary. The lookups afterwards only read these results. There is at least one page,
 * since the last one is added even without rows.
 */
#include "runtime/paint/pagination.h"

#include "runtime/core/runtime_fault.h"

#include <algorithm>
#include <string>

namespace vx {

namespace {
// Heights come from font metrics as fractions; what fits to a hundredth of a dot fits.
constexpr double tolerance = 0.01;
} // namespace

pagination::pagination(const page_frame& frame, std::span<const double> row_heights)
{
    const double room = frame.height - frame.header - frame.footer;
    tops_.reserve(row_heights.size());
    page_plan page;
    double used = 0;
    // Reads the current page and height used. An empty page accepts a row of any height, which
    // keeps an oversized row from leaving a blank page before it.
    const auto fits = [&](double height) {
        return height <= 0 || page.last_row < page.first_row || used + height <= room + tolerance;
    };
    for (std::size_t index = 0; index < row_heights.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        if (!fits(row_heights[index])) {
            pages_.push_back(page);
            // Starts empty, with last_row before first_row. With room for 100 and three rows of
            // 40, the tops are 0, 40 and 0 and the pages hold rows 1 to 2 and row 3.
            page = {row, row - 1, false};
            used = 0;
        }
        tops_.push_back(used);
        used += row_heights[index];
        page.last_row = row;
    }
    if (page.last_row >= page.first_row && !fits(frame.summary)) {
        pages_.push_back(page);
        // Keeps last_row at the final row, so that last_row never falls from page to page, as
        // page_of_row() needs for its binary search.
        page = {page.last_row + 1, page.last_row, false};
        used = 0;
    }
    summary_top_ = used;
    page.summary = true;
    pages_.push_back(page);
}

int pagination::page_count() const
{
    return static_cast<int>(pages_.size());
}

const page_plan& pagination::page(int number) const
{
    if (number < 1 || number > page_count()) {
        throw runtime_fault(fault_code::index_out_of_range,
                            "page " + std::to_string(number) + " of " + std::to_string(page_count()));
    }
    return pages_[static_cast<std::size_t>(number) - 1];
}

int pagination::page_of_row(int row) const
{
    // Finds the first page that ends at or after the row: with last rows 2, 3 and 3, row 3 is on
    // page 2, not on the summary's page.
    const auto page = std::partition_point(pages_.begin(), pages_.end(),
                                           [row](const page_plan& plan) { return plan.last_row < row; });
    return page == pages_.end() ? page_count() : static_cast<int>(page - pages_.begin()) + 1;
}

double pagination::row_top(int row) const
{
    if (row < 1 || row > static_cast<int>(tops_.size())) {
        throw runtime_fault(fault_code::index_out_of_range, "row " + std::to_string(row));
    }
    return tops_[static_cast<std::size_t>(row) - 1];
}

double pagination::summary_top() const
{
    return summary_top_;
}

} // namespace vx
