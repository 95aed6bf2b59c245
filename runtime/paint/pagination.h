#pragma once

#include <span>
#include <vector>

namespace vx {

/// The room on a page and the bands around the rows, in one unit (the painters use dots).
struct page_frame {
    double height = 0;  ///< between the top and bottom margins
    double header = 0;  ///< at the top of every page
    double footer = 0;  ///< at the bottom of every page
    double summary = 0; ///< once, after the last row
};

/// What one page holds. Rows count from 1; a page without rows has first_row > last_row.
struct page_plan {
    int first_row = 1;
    int last_row = 0;
    bool summary = false;

    bool operator==(const page_plan&) const = default;
};

/// Page breaking as arithmetic. Rows go onto a page while they fit between the header and the footer;
/// the summary follows the last row, on a page of its own where it does not fit after it. A row or a
/// summary that is taller than the room of an empty page takes that page alone and is cut at its foot:
/// it never leaves an empty page before it, so a form a little taller than its paper stays one page.
/// A report without rows is one page.
class pagination {
public:
    pagination(const page_frame& frame, std::span<const double> row_heights);

    int page_count() const;
    /// Page `number` counts from 1; a number outside the pages is a mistake (runtime_fault).
    const page_plan& page(int number) const;
    /// The page that shows a row; the last page for a row beyond the last.
    int page_of_row(int row) const;
    /// Where a row starts, from the top of its page's detail area (just below the header).
    double row_top(int row) const;
    /// Where the summary starts, likewise.
    double summary_top() const;

private:
    std::vector<page_plan> pages_;
    std::vector<double> tops_;
    double summary_top_ = 0;
};

} // namespace vx
