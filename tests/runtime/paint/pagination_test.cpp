/*
 * Checks how rows of given heights are divided among pages and where rows and the summary land.
 * The table feeds a page_frame and row heights to pagination and compares every resulting
 * page_plan with the expected one. A separate test asks the reverse question, from a row to its
 * page and its place there. Pages and rows both count from 1.
 */
#include "runtime/paint/pagination.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// One line of the table. Each expected page gives its first row, its last row and whether the
// summary stands on it; a last row smaller than the first means a page without rows.
struct breaking {
    const char* name;
    page_frame frame;
    std::vector<double> rows;
    std::vector<page_plan> pages;
};

class pagination_cases : public testing::TestWithParam<breaking> {};

TEST_P(pagination_cases, puts_rows_on_pages)
{
    const breaking& given = GetParam();
    const pagination pages(given.frame, given.rows);
    // This must stop the test on a mismatch, because the loop below indexes the expected pages by
    // the actual count.
    ASSERT_EQ(pages.page_count(), static_cast<int>(given.pages.size()));
    for (int number = 1; number <= pages.page_count(); ++number) {
        EXPECT_EQ(pages.page(number), given.pages[static_cast<std::size_t>(number) - 1]) << "page " << number;
    }
}

// Room for rows is 100 - 20 - 10 = 70 on each page of the settlement-like frame.
const page_frame report{.height = 100, .header = 20, .footer = 10, .summary = 15};

// With room for 70, three rows of 20 fill 60 and a fourth would need 80, so seven rows break as 3,
// 3 and 1. Rows of 35 and 35 leave nothing for the summary's 15, which moves to a page planned as
// {3, 2, true}. Where header and footer leave no room at all, a page still takes one row, so
// paging always moves on.
INSTANTIATE_TEST_SUITE_P(
    table, pagination_cases,
    testing::Values(breaking{"no_rows_is_one_page_with_its_summary", report, {}, {{1, 0, true}}},
                    breaking{"rows_and_summary_fit", report, {20, 20}, {{1, 2, true}}},
                    breaking{
                        "summary_after_a_full_page_goes_on", report, {35, 35}, {{1, 2, false}, {3, 2, true}}},
                    breaking{"three_pages_repeat_header_and_footer",
                             report,
                             {20, 20, 20, 20, 20, 20, 20},
                             {{1, 3, false}, {4, 6, false}, {7, 7, true}}},
                    breaking{"a_row_exactly_filling_the_room_stays", {.height = 70}, {70}, {{1, 1, true}}},
                    breaking{"form_two_millimetres_taller_than_its_paper_is_one_page",
                             {.height = 445.98},
                             {454},
                             {{1, 1, true}}},
                    breaking{"a_row_taller_than_the_page_takes_one_alone",
                             report,
                             {30, 200, 30},
                             {{1, 1, false}, {2, 2, false}, {3, 3, true}}},
                    breaking{"header_and_footer_filling_the_page_still_move_on",
                             {.height = 30, .header = 20, .footer = 10},
                             {5, 5},
                             {{1, 1, false}, {2, 2, true}}},
                    breaking{"a_summary_taller_than_a_page_takes_its_own",
                             {.height = 100, .header = 20, .footer = 10, .summary = 100},
                             {10},
                             {{1, 1, false}, {2, 1, true}}},
                    breaking{"no_summary_band_takes_no_page",
                             {.height = 30, .header = 20, .footer = 10},
                             {5},
                             {{1, 1, true}}}),
    [](const testing::TestParamInfo<breaking>& info) { return info.param.name; });

TEST(pagination, finds_rows_on_their_pages)
{
    // Parentheses matter here: they make seven rows of 20, where braces would make a list of two
    // heights. Row 99 does not exist and is answered with the last page. Tops are measured from
    // where the page's rows begin, so row 5, second on page 2, is at 20, as is the summary after
    // row 7.
    const pagination pages(report, std::vector<double>(7, 20.0));
    EXPECT_EQ(pages.page_of_row(1), 1);
    EXPECT_EQ(pages.page_of_row(4), 2);
    EXPECT_EQ(pages.page_of_row(7), 3);
    EXPECT_EQ(pages.page_of_row(99), 3);
    EXPECT_DOUBLE_EQ(pages.row_top(5), 20);
    EXPECT_DOUBLE_EQ(pages.summary_top(), 20);
}

} // namespace
} // namespace vx
