/*
 * Turns constraint strings into records and pins down which texts are refused, with which fault. A
 * string is a name and twelve 16-bit numbers, each field closed by a comma, so a good one has
 * exactly thirteen commas. Panels are read string by string into a layout that may already hold
 * records, and a fault midway leaves the earlier strings in effect.
 */
#include "layout/grid/constraint_string.h"

#include "runtime/core/runtime_fault.h"

#include <gtest/gtest.h>

#include <QList>

#include <string>
#include <vector>

using grid::parse_constraint_string;
using grid::read_constraint_strings;

namespace {

// Gives the code of the fault that the text raises. ADD_FAILURE does not stop the test, so the
// remaining cases still run; the value returned after it only satisfies the signature, as the
// failure is already recorded.
vx::fault_code fault_of(const QString& text)
{
    try {
        (void)parse_constraint_string(text);
    } catch (const vx::runtime_fault& fault) {
        return fault.code();
    }
    ADD_FAILURE() << "no fault for " << text.toStdString();
    return {};
}

} // namespace

TEST(constraint_string, fields_in_their_order)
{
    // Row before column; the 4 is a span of four columns, not a size.
    EXPECT_EQ(parse_constraint_string(u"TISHI,     1,3,4,1,0,5,0,0,1,1,0,1,"),
              (stru_constraint_datawindow{"TISHI", 3, 1, 4, 1, 0, 5, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(parse_constraint_string(u"备注,    1,5,1,1,2,2,0,0,1,0,0,1,"),
              (stru_constraint_datawindow{"备注", 5, 1, 1, 1, 2, 2, 0, 0, 1, 0, 0, 1}));
    // Row 2 and column 1 in the text become x 1 and y 2 in the record. Blanks and tabs before a
    // number are skipped.
    EXPECT_EQ(parse_constraint_string(u"发票编号_t,\t 2,\t1,1,1,2,2,0,0,0,1,0,0,"),
              (stru_constraint_datawindow{"发票编号_t", 1, 2, 1, 1, 2, 2, 0, 0, 0, 1, 0, 0}));
    // The name stays as written: blanks, and a full-width comma, which does not separate.
    EXPECT_EQ(parse_constraint_string(u" 姓 名，年龄 ,1,1,1,1,-2,0,0,0,0,0,8,3,").name, u" 姓 名，年龄 ");
    // Insets may be negative; the sign is kept.
    EXPECT_EQ(parse_constraint_string(u"a,1,1,1,1,-2,0,0,0,0,0,8,3,").left, -2);
}

TEST(constraint_string, malformed_strings_are_faults)
{
    // A fourteenth comma is an index fault, whatever follows it. Too few commas, or anything after
    // the thirteenth, even a blank, is malformed text, and so are an empty name or number, a blank
    // inside a number, a plus sign and a lone minus.
    const std::vector<std::pair<QString, vx::fault_code>> cases = {
        {"a,1,1,1,1,0,0,0,0,0,0,0,0,0,", vx::fault_code::index_out_of_range},
        {"a,1,1,1,1,0,0,0,0,0,0,0,0,,,,", vx::fault_code::index_out_of_range},
        {"a,1,1,1,1,0,0,0,0,0,0,0,0", vx::fault_code::malformed_text},
        {"a,1,1,1,1,0,0,0,0,0,0,0,", vx::fault_code::malformed_text},
        {"a,1,1,1,1,0,0,0,0,0,0,0,0, ", vx::fault_code::malformed_text},
        {"", vx::fault_code::malformed_text},
        {",1,1,1,1,0,0,0,0,0,0,0,0,", vx::fault_code::malformed_text},
        {"a,,1,1,1,0,0,0,0,0,0,0,0,", vx::fault_code::malformed_text},
        {"a,1,x,1,1,0,0,0,0,0,0,0,0,", vx::fault_code::malformed_text},
        {"a,1,1 2,1,1,0,0,0,0,0,0,0,0,", vx::fault_code::malformed_text},
        {"a,1,1,1,1,0,0,0,0,0,0,0,32768,", vx::fault_code::malformed_text},
        {"a,1,1,1,1,0,0,0,0,0,0,0,-,", vx::fault_code::malformed_text},
        {"a,1,1,1,1,0,0,0,0,0,0,0,+1,", vx::fault_code::malformed_text},
    };
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fault_of(text), code);
    }
    // The lower end of the 16-bit range is still accepted, while 32768 above is one too many.
    EXPECT_EQ(parse_constraint_string(u"a,1,1,1,1,0,0,0,0,0,0,0,-32768,").fill, -32768);
}

TEST(constraint_string, a_panel_read_from_its_strings)
{
    stru_layout_datawindow layout;
    const QList<QString> first = {"TISHI,     1,3,4,1,0,5,0,0,1,1,0,1,", "XINGMING,2,1,1,1,0,0,0,0,0,0,0,1,"};
    read_constraint_strings(layout, {1, "D"}, first);
    EXPECT_EQ(layout.panel, (stru_datawindowpanel{1, "D"}));
    ASSERT_EQ(layout.constraintarray.size(), 2u);
    EXPECT_EQ(layout.constraintarray[1].name, u"XINGMING");
    // Spans do not widen the grid: three columns, not six.
    EXPECT_EQ(layout.maxcolumn, 3);
    EXPECT_EQ(layout.maxrow, 2);

    // A second call with fewer strings keeps the later records, and the extent keeps its size.
    read_constraint_strings(layout, {1, "d"}, QList<QString>{"SHIJIAN,1,1,1,1,0,0,0,0,0,0,0,1,"});
    EXPECT_EQ(layout.panel.panelname, u"d");
    EXPECT_EQ(layout.constraintarray[0].name, u"SHIJIAN");
    EXPECT_EQ(layout.constraintarray[1].name, u"XINGMING");
    // The record that reached column 3 has been overwritten, and those left start in column 1; the
    // extent grows but does not shrink.
    EXPECT_EQ(layout.maxcolumn, 3);
    EXPECT_EQ(layout.maxrow, 2);

    const stru_layout_datawindow before = layout;
    // An empty list changes nothing at all, so the panel stays {1, "d"} instead of becoming {2,
    // "H"}.
    read_constraint_strings(layout, {2, "H"}, {});
    EXPECT_EQ(layout, before);
}

TEST(constraint_string, a_fault_keeps_what_the_strings_before_it_wrote)
{
    stru_layout_datawindow layout;
    // The second string has fourteen commas. The third is well formed, yet it is not reached, or
    // the extent would be 6 columns and 3 rows.
    const QList<QString> strings = {"a,1,4,1,1,0,0,0,0,0,0,0,0,", "b,2,5,1,1,0,0,0,0,0,0,0,0,0,",
                                    "c,3,6,1,1,0,0,0,0,0,0,0,0,"};
    EXPECT_THROW(read_constraint_strings(layout, {1, "H"}, strings), vx::runtime_fault);
    ASSERT_EQ(layout.constraintarray.size(), 1u);
    EXPECT_EQ(layout.constraintarray[0].name, u"a");
    EXPECT_EQ(layout.maxcolumn, 4);
    EXPECT_EQ(layout.maxrow, 1);

    stru_layout_datawindow untouched;
    EXPECT_THROW(read_constraint_strings(untouched, {1, "H"}, QList<QString>{"a,1,"}), vx::runtime_fault);
    // When the first string already fails, not even the panel's type and name are written.
    EXPECT_EQ(untouched, stru_layout_datawindow{});
}
