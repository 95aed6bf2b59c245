#include "layout/grid/constraint_string.h"
#include "layout/grid/datawindow_grid.h"
#include "layout/grid/datawindow_layout.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMap>

#include <vector>

using grid::item_placement;

namespace {

/// A data window's panel: its record, read from strings, and the sizes that its objects report.
class datawindow_panel : public testing::Test {
protected:
    void read(const QList<QString>& strings) { grid::read_constraint_strings(layout, {1, "D"}, strings); }
    /// Switches the panel on and answers the grid that a layout pass reads from the record.
    grid::cell_grid switch_on()
    {
        grid::switch_on_grid(layout, [this](const QString& name) { return sizes.value(name); });
        return grid::recorded_grid(layout);
    }
    grid::own_size_of sizes_now()
    {
        return [this](int item) { return sizes.value(layout.constraintarray[item].name); };
    }

    stru_layout_datawindow layout;
    QMap<QString, vx::extent> sizes;
};

} // namespace

TEST_F(datawindow_panel, switching_on_writes_the_grid_into_the_record)
{
    read({"姓名,1,1,1,1,2,2,0,0,1,0,0,1,", "旧,1,2,1,1,0,0,0,0,0,0,0,0,", "新,1,2,1,1,0,0,0,0,0,0,0,0,"});
    sizes = {{"姓名", {150, 18}}, {"旧", {300, 18}}, {"新", {60, 20}}};
    switch_on();
    EXPECT_EQ(layout.columnwidth, (std::vector<std::int16_t>{154, 60}));
    EXPECT_EQ(layout.maxwidth, 214);
    EXPECT_EQ(layout.weightx, (std::vector<std::int16_t>{1, 0}));
    EXPECT_EQ(layout.weightxcount, 1);
    EXPECT_EQ(layout.rowheight, (std::vector<std::int16_t>{20}));
    EXPECT_EQ(layout.maxheight, 20);
    EXPECT_EQ(layout.weightycount, 0);
    // The later of two in one cell owns it, by its position from 1.
    EXPECT_EQ(layout.objname, (std::vector<stru_objectname>{{"姓名", 1}, {"新", 3}}));

    // A second switch-on starts the totals from 0 again.
    switch_on();
    EXPECT_EQ(layout.maxwidth, 214);
    EXPECT_EQ(layout.weightxcount, 1);
}

TEST_F(datawindow_panel, the_detail_band_gets_what_the_other_bands_leave)
{
    read({"a,1,1,1,1,0,0,0,0,0,1,0,0,", "b,2,1,1,1,0,0,0,0,0,3,0,0,"});
    sizes = {{"a", {10, 60}}, {"b", {10, 80}}};
    const grid::cell_grid grid = switch_on();
    const grid::band_heights bands{60, 40, 0};

    // 500 less 60 and 40: rows of 60 and 80 weighing 1 and 3 share 400 as 125 and 275.
    const grid::band_layout detail = grid::lay_out_band(grid, u"D", {100, 500}, bands, sizes_now());
    EXPECT_EQ(detail.detail_height, 400);
    EXPECT_EQ(detail.items, (std::vector<item_placement>{{0, {{45, 32, 10, 60}, false, false}},
                                                         {1, {{45, 222, 10, 80}, false, false}}}));
    EXPECT_EQ(grid::lay_out_band(grid, u"d", {100, 500}, bands, sizes_now()), detail);

    // A control lower than the other bands: the detail band's height goes below zero.
    EXPECT_EQ(grid::lay_out_band(grid, u"D", {100, 90}, bands, sizes_now()).detail_height, -10);

    // The other bands lay out in their own heights; a letter with a blank is no band letter.
    struct band_case {
        QString letter;
        int height;
    };
    for (const band_case& c : {band_case{"H", 60}, {"s", 40}, {"F", 0}, {" D", 500}, {"X", 500}}) {
        SCOPED_TRACE(c.letter.toStdString());
        const grid::band_layout other = grid::lay_out_band(grid, c.letter, {100, 500}, bands, sizes_now());
        EXPECT_EQ(other.detail_height, std::nullopt);
        EXPECT_EQ(other.items, grid::lay_out(grid, {100, c.height}, sizes_now()));
    }
}

TEST_F(datawindow_panel, objects_are_aligned_by_the_size_they_report_now)
{
    read({"编号_t,1,1,1,1,2,2,0,0,1,0,0,0,"});
    sizes = {{"编号_t", {100, 18}}};
    const grid::cell_grid grid = switch_on();
    sizes["编号_t"] = {80, 18};
    // The column is 100 + 4 and gets all of 304; centred by 80, the insets aside.
    EXPECT_EQ(grid::lay_out_band(grid, u"H", {304, 18}, {18, 0, 0}, sizes_now()).items,
              (std::vector<item_placement>{{0, {{112, 0, 80, 18}, false, false}}}));
}

TEST_F(datawindow_panel, a_grid_beyond_16_bits_lays_out_whole_although_its_record_wraps)
{
    read({"a,1,1,1,1,0,0,0,0,1,0,0,0,", "b,1,2,1,1,0,0,0,0,0,0,0,0,", "c,1,3,1,1,0,0,0,0,0,0,0,0,"});
    sizes = {{"a", {20000, 18}}, {"b", {20000, 18}}, {"c", {20000, 18}}};
    const grid::cell_grid grid = switch_on();
    EXPECT_EQ(layout.maxwidth, -5536) << "60000 kept in 16 bits";
    // a's column takes the 1000 beyond the grid's 60000, and its object stands centred in it.
    EXPECT_EQ(grid::lay_out_band(grid, u"x", {61000, 18}, {}, sizes_now()).items,
              (std::vector<item_placement>{{0, {{500, 0, 20000, 18}, false, false}},
                                           {1, {{21000, 0, 20000, 18}, false, false}},
                                           {2, {{41000, 0, 20000, 18}, false, false}}}));
}

TEST_F(datawindow_panel, a_record_whose_arrays_fall_short_lays_out_what_they_reach)
{
    read({"a,1,1,1,1,0,0,0,0,1,0,0,1,", "b,1,2,1,1,0,0,0,0,0,0,0,0,", "c,2,1,1,1,0,0,0,0,0,0,0,0,"});
    sizes = {{"a", {10, 18}}, {"b", {20, 18}}, {"c", {30, 18}}};
    switch_on();
    layout.columnwidth.pop_back();
    layout.weightx.pop_back();
    layout.objname.resize(2);
    layout.objname[1].index = 9;
    // Two columns, the second now of no width and no weight; of the cells only a's is left.
    EXPECT_EQ(grid::lay_out_band(grid::recorded_grid(layout), u"x", {100, 36}, {}, sizes_now()).items,
              (std::vector<item_placement>{{0, {{0, 0, 100, 18}, true, false}}}));
}
