// A data window lays its band objects out by the constraint strings that its descendant hands over,
// in the data object's own unit, again on every size change.

#include "operators_list.h"

#include "runtime/ui/application.h"
#include "runtime/ui/dispatch.h"

#include <gtest/gtest.h>

namespace {

// Places compare by name, position and width only; height is left out, so a test that cares about
// it asks describe for it directly.
struct placed {
    QString name;
    int x;
    int y;
    int width;

    bool operator==(const placed&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of placed; without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const placed& p)
{
    return out << p.name.toStdString() << " at " << p.x << ',' << p.y << " width " << p.width;
}

// The order is fixed: labels at index 0 to 2, their columns at 3 to 5, and tests index the result
// by it. toInt gives 0 for an answer that is not a number, so an unreadable property shows up as 0
// rather than as an error.
std::vector<placed> places(const qor_datawindow& list)
{
    std::vector<placed> at;
    for (const QString name : {"编号_t", "姓名_t", "备注_t", "编号", "姓名", "备注"})
        at.push_back({name, list.describe(name + ".x").toInt(), list.describe(name + ".y").toInt(),
                      list.describe(name + ".width").toInt()});
    return at;
}

// Keeps the code of each fault that reaches systemerror, so that a test can tell which fault ended
// a dispatched call.
class recording_application : public vx::application {
public:
    void systemerror() override { faults.push_back(error().code); }

    std::vector<std::optional<vx::fault_code>> faults;
};

/// A data window whose constraints the test hands over itself.
class bare_list : public qor_datawindow {
public:
    bare_list(vx::control_host& host) : qor_datawindow(host, "dw_bare")
    {
        static_cast<void>(set_dataobject(u"d_operators_list"));
    }

    void resized(int sizetype, int newwidth, int newheight) override
    {
        // The base class goes first, because it does the layout pass; the size is only noted
        // afterwards, exactly as it was handed in.
        qor_datawindow::resized(sizetype, newwidth, newheight);
        sizes.push_back({newwidth, newheight});
    }

    std::vector<vx::extent> sizes;
};

} // namespace

TEST_F(operators_books, labels_and_columns_line_up_and_the_last_column_stretches)
{
    list_window* window = vx::open_window<list_window>();
    ASSERT_NE(window, nullptr);
    operators_list& list = window->list;
    // Each width is the object's own plus the insets 2 and 2 of its string: 60 + 4 = 64, 80 + 4 =
    // 84, 100 + 4 = 104, together 252.
    EXPECT_EQ(list.layout(1).columnwidth, (std::vector<std::int16_t>{64, 84, 104}));
    EXPECT_EQ(list.layout(2).weightx, (std::vector<std::int16_t>{0, 0, 1}));

    // 1600 units are 350 pixels, 346 inside the lowered border: the last column takes the 94 beyond
    // the grid's 252. The header is 24 high and every object 18, so all stand 3 down.
    list.set_size(1600, 700);
    EXPECT_EQ(places(list), (std::vector<placed>{{"编号_t", 2, 3, 60},
                                                 {"姓名_t", 66, 3, 80},
                                                 {"备注_t", 150, 3, 194},
                                                 {"编号", 2, 3, 60},
                                                 {"姓名", 66, 3, 80},
                                                 {"备注", 150, 3, 194}}));
    // The surplus is now 434 - 252 = 182, so the last cell is 104 + 182 = 286 wide and its object,
    // less the two insets, 282. Its x stays 64 + 84 + 2 = 150, since the columns before it carry
    // no weight.
    list.set_size(2000, 700);
    EXPECT_EQ(places(list)[2], (placed{"备注_t", 150, 3, 282}));
    EXPECT_EQ(places(list)[5], (placed{"备注", 150, 3, 282}));
}

TEST_F(operators_books, a_resize_reports_the_size_inside_the_border_in_the_data_objects_unit)
{
    host_window& window = open_host();
    // 1600 × 700 units are 350 × 175 pixels, less the border on each side.
    const struct {
        vx::border_style border;
        // A lowered border takes 2 pixels from each side and a box 1: 350 - 4 = 346 and 175 - 4 =
        // 171, against 348 and 173.
        vx::extent inside;
    } cases[] = {{vx::border_style::lowered, {346, 171}},
                 {vx::border_style::box, {348, 173}},
                 {vx::border_style::none, {350, 175}}};
    for (const auto& [border, inside] : cases) {
        // A fresh list for each border keeps the sizes recorded under one border out of the next
        // case.
        bare_list list(window);
        list.set_border(border);
        list.set_size(1600, 700);
        ASSERT_FALSE(list.sizes.empty());
        // Only the last report counts; earlier ones with other sizes would not fail the test.
        EXPECT_EQ(list.sizes.back(), inside) << static_cast<int>(border);
    }
}

TEST_F(operators_books, the_detail_band_gets_what_the_other_bands_leave)
{
    host_window& window = open_host();
    bare_list list(window);
    // One cell with no insets, weight 1 in both directions and fill 3, which stretches the object
    // both ways. The lower-case letter selects the detail band.
    list.setconstraint(1, "d", {"姓名,1,1,1,1,0,0,0,0,1,1,0,3,"});
    list.setuselayout(1, true);
    EXPECT_EQ(list.describe(u"DataWindow.Detail.Height.AutoSize"), "yes");
    list.set_size(1600, 400); // 96 pixels down inside the border, of which the header takes 24
    EXPECT_EQ(list.describe(u"DataWindow.Detail.Height"), "72");
    EXPECT_EQ(list.describe(u"姓名.height"), "72");
    // With no insets, the single column takes the whole inner width, 350 - 4 = 346, instead of the
    // object's own 80.
    EXPECT_EQ(list.describe(u"姓名.width"), "346");
}

TEST_F(operators_books, switched_on_again_a_panel_counts_its_weights_afresh)
{
    host_window& window = open_host();
    bare_list list(window);
    // Weights 2 and 3, for a first total of 5. Switching off must not leave that total behind, or
    // the next count would start from it.
    list.setconstraint(1, "H", {"编号_t,1,1,1,1,0,0,0,0,2,0,0,1,", "姓名_t,1,2,1,1,0,0,0,0,3,0,0,1,"});
    list.setuselayout(1, true);
    list.setuselayout(1, false);
    // Constraints are accepted only while the panel is off. One string replaces the first record
    // alone, so the weight 3 of the second is still there to be counted.
    list.setconstraint(1, "H", {"编号_t,1,1,1,1,0,0,0,0,5,0,0,1,"});
    list.setuselayout(1, true);
    EXPECT_EQ(list.layout(1).weightxcount, 8) << "5 and the 3 that the second string left";
    // Switching on a panel that is already on must not add the weights again: 8, not 16.
    list.setuselayout(1, true);
    EXPECT_EQ(list.layout(1).weightxcount, 8);
    // No insets here, so the total width is just 60 + 80.
    EXPECT_EQ(list.layout(1).maxwidth, 140);
}

// The record is what every pass lays out: a change to it alone shows at the next size change.
TEST_F(operators_books, a_change_to_the_layout_record_alone_takes_effect)
{
    list_window* window = vx::open_window<list_window>();
    ASSERT_NE(window, nullptr);
    operators_list& list = window->list;
    list.set_size(1600, 700);
    // Labels and columns are separate panels with separate records, so both need the same change;
    // altering one would move the headers away from their columns.
    for (const int panel : {1, 2}) {
        stru_layout_datawindow& record = list.layout(panel);
        record.weightx = {1, 0, 0};
        record.columnwidth[1] = 100;
    }
    // The first column becomes 64 + 166 = 230, and its object stands at (230 - 60) / 2 = 85. The
    // second starts at 230 and centres 80 in 100, giving 240. The third starts at 330 and its left
    // inset of 2 gives 332.
    list.set_size(2000, 700);
    // 2000 units are 438 pixels, 434 inside the border: 编号's column now takes the 166 beyond the
    // grid's 64 + 100 + 104, 姓名's is 100 wide, and 备注 keeps its own; the first two are centred.
    EXPECT_EQ(places(list), (std::vector<placed>{{"编号_t", 85, 3, 60},
                                                 {"姓名_t", 240, 3, 80},
                                                 {"备注_t", 332, 3, 100},
                                                 {"编号", 85, 3, 60},
                                                 {"姓名", 240, 3, 80},
                                                 {"备注", 332, 3, 100}}));
}

TEST_F(operators_books, constraints_are_refused_while_a_panel_is_on)
{
    host_window& window = open_host();
    bare_list list(window);
    list.setconstraint(2, "H", {"编号_t,1,1,1,1,0,0,0,0,2,0,0,1,"});
    list.setuselayout(2, true);
    // A copy of the whole record, because a refused call must leave the names, the extent and the
    // weights alike untouched; the string below would otherwise raise the column count to 4.
    const stru_layout_datawindow before = list.layout(2);
    list.setconstraint(2, "H", {"姓名_t,1,4,1,1,0,0,0,0,2,0,0,1,"});
    EXPECT_EQ(list.layout(2), before);
    // Writing slot 2 first brings slot 1 into being without a panel type.
    EXPECT_EQ(list.layout(1).panel.paneltype, 0) << "a slot passed over keeps its defaults";
}

TEST_F(operators_books, bad_constraints_are_faults_for_the_application)
{
    recording_application application;
    host_window& window = open_host();
    bare_list list(window);
    // Clearing first makes front() the fault of this call and not of an earlier one. If nothing
    // was reported the result is nullopt, which equals none of the expected codes.
    const auto fault_of = [&](auto call) {
        application.faults.clear();
        EXPECT_FALSE(vx::dispatch(call));
        return application.faults.empty() ? std::nullopt : application.faults.front();
    };
    // Index 5 is refused outright, whereas 3 further down passes the index check and fails later,
    // for want of constraints.
    EXPECT_EQ(fault_of([&] { list.setuselayout(5, true); }), vx::fault_code::index_out_of_range);
    EXPECT_EQ(fault_of([&] { list.setconstraint(0, "H", {"编号_t,1,1,1,1,0,0,0,0,0,0,0,0,"}); }),
              vx::fault_code::index_out_of_range);
    EXPECT_EQ(fault_of([&] {
                  list.setconstraint(
                      1, "H", {"编号_t,1,1,1,1,0,0,0,0,0,0,0,0,", "姓名_t,1,2,1,1,0,0,0,0,0,0,0,0,0,"});
              }),
              vx::fault_code::index_out_of_range);
    ASSERT_EQ(list.layout(1).constraintarray.size(), 1u) << "the string before the 14th comma stays";
    EXPECT_EQ(list.layout(1).constraintarray[0].name, "编号_t");
    // Nothing was ever handed over for panel 3, so there is no record to lay out. The flag is set
    // before the fault is raised and stays set.
    EXPECT_EQ(fault_of([&] { list.setuselayout(3, true); }), vx::fault_code::null_object);
    EXPECT_TRUE(list.uselayout(3));
}

TEST_F(operators_books, read_only_and_the_select_kept_from_the_start)
{
    list_window* window = vx::open_window<list_window>();
    ASSERT_NE(window, nullptr);
    operators_list& list = window->list;
    // The text is that of the data object's definition, available without any retrieve.
    EXPECT_EQ(list.sqlselect, "SELECT 编号, 姓名, 备注 FROM 人员 ORDER BY id");
    list.setreadonly(true);
    EXPECT_EQ(list.describe(u"DataWindow.ReadOnly"), "yes");
    list.setreadonly(false);
    EXPECT_EQ(list.describe(u"DataWindow.ReadOnly"), "no");
}

namespace {

// Registered during static initialisation, so that set_dataobject can find it by name. The first
// column drops down a child list at 60 percent, a value other than 100, so that the change made by
// a resize can be seen.
const vx::data_object_registrar choice_registration{
    "d_department_choice", [] {
        vx::object_definition department = field("科室", 80);
        department.edit = vx::edit_style::child;
        department.child = vx::child_list{"d_operators_list", "编号", "姓名", 60};
        return vx::data_object{.name = "d_department_choice",
                               .presentation = vx::presentation::freeform,
                               .measure = vx::measure::pixels,
                               .columns = {{"科室", vx::char_type(2)}, {"备注", vx::char_type(20)}},
                               .detail_height = 24,
                               .objects = {department, field("备注", 100)}};
    }};

} // namespace

TEST_F(operators_books, a_drop_down_drops_as_wide_as_its_column)
{
    host_window& window = open_host();
    qor_datawindow form(window, "dw_form");
    ASSERT_TRUE(form.set_dataobject(u"d_department_choice"));
    EXPECT_EQ(form.describe(u"科室.dddw.percentwidth"), "60");
    form.set_size(1600, 400);
    // Setting the size is what moves the percentage from 60 to 100; choosing the data object alone
    // leaves the defined value.
    EXPECT_EQ(form.describe(u"科室.dddw.percentwidth"), "100");
    // This column has no child list, so describe answers "!" for the property and the resize must
    // pass it over.
    EXPECT_EQ(form.describe(u"备注.dddw.percentwidth"), "!");
}
