/*
 * Checks that records built without arguments hold zeros, empty strings, empty lists and null
 * pointers, and that a 16-bit field wraps a value too large for it.
 */
#include "records/stru_chazhaoguolv.h"
#include "records/stru_constraint.h"
#include "records/stru_layout_datawindow.h"
#include "records/stru_printsetup.h"

#include <gtest/gtest.h>

TEST(records, new_records_are_empty)
{
    // No initialiser is given, so the zeros checked below come from the record's own defaults.
    const stru_layout_datawindow layout;
    EXPECT_EQ(layout.panel.paneltype, 0);
    EXPECT_TRUE(layout.panel.panelname.isEmpty());
    for (std::int16_t field : {layout.maxrow, layout.maxcolumn, layout.maxwidth, layout.maxheight,
                               layout.weightxcount, layout.weightycount})
        EXPECT_EQ(field, 0);
    EXPECT_TRUE(layout.weightx.empty() && layout.weighty.empty() && layout.columnwidth.empty() &&
                layout.rowheight.empty() && layout.constraintarray.empty() && layout.objname.empty());

    // All 0 is a control that its panel leaves alone.
    EXPECT_EQ(stru_constraint{}, (stru_constraint{.x = 0, .y = 0}));
    EXPECT_EQ(stru_printsetup{}, (stru_printsetup{"", "", "", "", ""}));
    const stru_chazhaoguolv find;
    EXPECT_EQ(find.chazhaodw, nullptr);
    EXPECT_TRUE(find.xiangmutype.empty());
}

TEST(records, an_integer_field_keeps_the_low_16_bits)
{
    stru_constraint constraint;
    const int wide = 40000;
    // 40000 is above 32767, the largest 16-bit value, so the cast wraps modulo 65536: 40000 -
    // 65536 = -25536.
    constraint.objwidth = static_cast<std::int16_t>(wide);
    EXPECT_EQ(constraint.objwidth, -25536);
}
