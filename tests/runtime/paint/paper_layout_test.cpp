/*
 * Checks two inputs to printing: the paper size derived from a print_definition, and the list of
 * pages a user asks for. Both are tables of cases, each run through one function and compared with
 * the expected result. Both also cover input that cannot be used, which falls back to a default
 * instead of failing.
 */
#include "runtime/paint/paper_layout.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace vx {
namespace {

using orientation = enum print_definition::orientation;

struct paper_case {
    const char* name;
    print_definition print;
    QSizeF millimetres; ///< as the paper lies, orientation applied
};

class paper_cases : public testing::TestWithParam<paper_case> {};

TEST_P(paper_cases, lays_out_the_paper)
{
    // fullRect is the whole sheet, margins included, with the orientation already applied.
    const QSizeF size = paper_layout(GetParam().print).fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(size.width(), GetParam().millimetres.width(), 0.1);
    EXPECT_NEAR(size.height(), GetParam().millimetres.height(), 0.1);
}

// A custom size is taken as given, so 280 × 118 in portrait stays wider than it is long. Landscape
// does turn a sheet known by its code, giving 297 × 210. Code 256 without measures and an unknown
// code both end at 210 × 297.
INSTANTIATE_TEST_SUITE_P(
    table, paper_cases,
    testing::Values(paper_case{"receipt_keeps_its_width_in_portrait",
                               {.orientation = orientation::portrait,
                                .paper = 256,
                                .custom_width_mm = 280,
                                .custom_length_mm = 118},
                               {280, 118}},
                    paper_case{"settlement_paper",
                               {.orientation = orientation::portrait,
                                .paper = 256,
                                .custom_width_mm = 230,
                                .custom_length_mm = 277},
                               {230, 277}},
                    paper_case{"landscape_turns_the_paper",
                               {.orientation = orientation::landscape, .paper = 9},
                               {297, 210}},
                    paper_case{"a5_by_its_code", {.paper = 11}, {148, 210}},
                    paper_case{"custom_without_a_size_is_the_default", {.paper = 256}, {210, 297}},
                    paper_case{"an_unknown_code_is_the_default", {.paper = 4242}, {210, 297}}),
    [](const testing::TestParamInfo<paper_case>& info) { return info.param.name; });

// The list is UTF-8 text as typed, and the expected pages are out of a document of five.
struct range_case {
    const char* name;
    const char* list;
    std::vector<int> pages;
};

class range_cases : public testing::TestWithParam<range_case> {};

TEST_P(range_cases, names_pages)
{
    EXPECT_EQ(pages_in_range(QString::fromUtf8(GetParam().list), 5), GetParam().pages);
}

// Results come out ascending and without repeats, whatever the order typed: "4, 1-2" gives 1, 2,
// 4. Spans are cut at the last page, so "4-9" gives 4 and 5. If nothing usable remains, as with
// "7-9", all five pages are printed.
INSTANTIATE_TEST_SUITE_P(table, range_cases,
                         testing::Values(range_case{"empty_is_all", "", {1, 2, 3, 4, 5}},
                                         range_case{"single_pages_and_spans_in_order", "4, 1-2", {1, 2, 4}},
                                         range_case{"overlaps_once", "2-4,3", {2, 3, 4}},
                                         range_case{"beyond_the_last_is_left_out", "4-9", {4, 5}},
                                         range_case{"nonsense_parts_are_left_out", "x,3,-,", {3}},
                                         range_case{"naming_no_page_is_all", "7-9", {1, 2, 3, 4, 5}}),
                         [](const testing::TestParamInfo<range_case>& info) { return info.param.name; });

} // namespace
} // namespace vx
