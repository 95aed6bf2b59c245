// Every wrapper is its runtime control with the framework's look: the size, font, colours, border
// and text of the table below; whatever the table leaves out is the runtime control's own.

#include "layout/controls/qor_dropdownlistbox.h"
#include "layout/controls/qor_editmask.h"
#include "layout/controls/qor_graph.h"
#include "layout/controls/qor_treeview.h"
#include "layout/controls/qor_wrappers.h"

#include "../panel/host_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// What is compared for each control, gathered into one value so that a wrapper and a plain control
// are read in the same way.
struct look {
    vx::extent size;
    vx::font font;
    vx::colour text_colour;
    vx::colour background;
    vx::border_style border;
    QString text;
    QString pointer;
};

// Works through the base class, so it serves every kind of control. The values have to stand in
// the order of the fields of look.
look look_of(const vx::control& c)
{
    return {{c.width(), c.height()},
            c.font(),
            c.text_colour(),
            c.background_colour(),
            c.border(),
            c.text(),
            c.pointer()};
}

/// The wrapper and a plain runtime control of its kind, both made on the host.
struct pair {
    std::unique_ptr<vx::control> wrapper;
    std::unique_ptr<vx::control> plain;
    // Kept beside the controls because the wrapper is held as a plain vx::control from here on.
    constraint_variables constraint;
};

// Makes both controls on the same host, so whatever they take from it is equal and any difference
// comes from the wrapper.
template <class Wrapper, class Plain>
pair make(vx::control_host& host)
{
    auto wrapper = std::make_unique<Wrapper>(host, "wrapper");
    // Read while the wrapper's own type is still known, and before the pointer is moved away in
    // the next line.
    const constraint_variables constraint = wrapper->constraint();
    return {std::move(wrapper), std::make_unique<Plain>(host, "plain"), constraint};
}

// One line of the table. The size is always stated; an optional field left empty means that the
// wrapper must agree with the plain control made beside it.
struct row {
    std::string name;
    // Each instance of make is a function of its own with the same signature, so std::function
    // lets them all stand in one table.
    std::function<pair(vx::control_host&)> make;
    vx::extent size;
    std::optional<vx::font> font;
    std::optional<vx::colour> text_colour;
    std::optional<vx::colour> background;
    std::optional<vx::border_style> border;
    std::optional<QString> text;
    std::optional<QString> pointer;
};

const vx::font song{.points = 10, .face = "宋体"};
constexpr vx::colour ink = 33554432;
constexpr vx::colour face = 67108864;
// Short for the lowered border, to keep the rows of the table on one line each.
constexpr auto five = vx::border_style::lowered;
// Not the same as "none" in quotes: the bare word leaves a value to the runtime control, while the
// quoted one is the text that the wrapper itself must show.
constexpr std::nullopt_t none = std::nullopt;

// The values of a row follow the order of the fields of row. The qor_hscrollbar row, for example,
// states 311 by 68 and leaves the rest to h_scroll_bar, while the qor_checkbox row leaves only the
// border and pointer open. A new wrapper needs one line here with its runtime control as the
// second type. The tree view is not in the table; treeview_tests.cpp checks its look.
std::vector<row> wrappers()
{
    using namespace vx;
    // The common font with an underline, used by qor_statichyperlink alone.
    const font underlined{.points = 10, .underline = true, .face = "宋体"};
    // clang-format off
    return {
        {"qor_checkbox", make<qor_checkbox, check_box>, {457, 92}, song, ink, face, none, "none", none},
        {"qor_commandbutton", make<qor_commandbutton, command_button>, {274, 100}, song, none, none, none, "TEXT", none},
        {"qor_dropdownlistbox", make<qor_dropdownlistbox, drop_down_list_box>, {603, 80}, song, ink, none, five, none, none},
        {"qor_dropdownpicturelistbox", make<qor_dropdownpicturelistbox, drop_down_picture_list_box>, {549, 452}, song, ink, none, five, none, none},
        {"qor_editmask", make<qor_editmask, masked_edit>, {494, 80}, song, ink, none, five, "none", none},
        {"qor_graph", make<qor_graph, canvas>, {1006, 720}, none, ink, none, five, none, none},
        {"qor_groupbox", make<qor_groupbox, group_box>, {549, 452}, song, ink, face, none, "none", none},
        {"qor_hscrollbar", make<qor_hscrollbar, h_scroll_bar>, {311, 68}, none, none, none, none, none, none},
        {"qor_listbox", make<qor_listbox, list_box>, {549, 452}, song, ink, none, five, none, none},
        {"qor_listview", make<qor_listview, list_view>, {549, 452}, song, ink, none, five, none, none},
        {"qor_multilineedit", make<qor_multilineedit, multi_line_edit>, {549, 452}, song, ink, none, five, "none", none},
        {"qor_picture", make<qor_picture, picture>, {165, 144}, none, none, none, none, none, none},
        {"qor_picturebutton", make<qor_picturebutton, picture_button>, {288, 108}, song, none, none, none, "TEXT", none},
        {"qor_picturehyperlink", make<qor_picturehyperlink, picture_hyperlink>, {165, 144}, none, none, none, none, none, "HyperLink!"},
        {"qor_picturelistbox", make<qor_picturelistbox, picture_list_box>, {549, 452}, song, ink, none, five, none, none},
        {"qor_radiobutton", make<qor_radiobutton, radio_button>, {457, 92}, song, ink, face, none, "none", none},
        {"qor_richtextedit", make<qor_richtextedit, rich_text_edit>, {411, 432}, none, none, none, five, none, none},
        {"qor_singlelineedit", make<qor_singlelineedit, single_line_edit>, {457, 80}, song, ink, none, five, "none", none},
        {"qor_statichyperlink", make<qor_statichyperlink, static_hyperlink>, {457, 72}, underlined, 134217856, face, none, "none", "HyperLink!"},
        {"qor_statictext", make<qor_statictext, static_text>, {457, 72}, song, ink, face, none, "none", none},
        {"qor_tab", make<qor_tab, tab>, {1152, 864}, song, none, face, none, none, none},
        {"qor_vscrollbar", make<qor_vscrollbar, v_scroll_bar>, {78, 272}, none, none, none, none, none, none},
    };
    // clang-format on
}

} // namespace

TEST(wrappers, are_their_runtime_control_with_the_framework_look)
{
    host_window& window = open_host();
    // A mismatch does not end the loop, so one run reports every wrapper that differs.
    for (const row& r : wrappers()) {
        SCOPED_TRACE(r.name);
        // Both controls last for one round only, which lets every row use the same two names on
        // one window.
        const pair made = r.make(window);
        const look got = look_of(*made.wrapper);
        const look plain = look_of(*made.plain);
        // The one value with no fallback, so a size that happens to match the plain control still
        // has to be written down.
        EXPECT_EQ(got.size, r.size);
        // From here on an empty field falls back on the plain control's value. The qor_picture row
        // gives no font, so its font has to equal that of vx::picture.
        EXPECT_EQ(got.font, r.font.value_or(plain.font));
        EXPECT_EQ(got.text_colour, r.text_colour.value_or(plain.text_colour));
        EXPECT_EQ(got.background, r.background.value_or(plain.background));
        EXPECT_EQ(got.border, r.border.value_or(plain.border));
        EXPECT_EQ(got.text, r.text.value_or(plain.text));
        EXPECT_EQ(got.pointer, r.pointer.value_or(plain.pointer));
        // Expected of every row without exception: a new wrapper starts with constraint variables
        // in their default state.
        EXPECT_EQ(made.constraint, constraint_variables{});
    }
}

TEST(wrappers, pictures_show_at_their_own_size)
{
    host_window& window = open_host();
    // The wrapper is a temporary that lives to the end of the statement, and the window has to
    // outlast it.
    EXPECT_TRUE(qor_picture(window, "p_1").original_size());
    EXPECT_TRUE(qor_picturehyperlink(window, "p_2").original_size());
}

TEST(wrappers, picture_lists_mask_and_picture_buttons_centre_their_label)
{
    host_window& window = open_host();
    // Of the four wrappers with picture lists checked here, the tree view alone masks a grey; the
    // other three must have transparent as their mask colour.
    EXPECT_EQ(qor_treeview(window, "tv_1").picture_mask_colour(), vx::rgb(192, 192, 192));
    EXPECT_EQ(qor_listview(window, "lv_1").picture_mask_colour(), vx::colours::transparent);
    EXPECT_EQ(qor_picturelistbox(window, "plb_1").picture_mask_colour(), vx::colours::transparent);
    EXPECT_EQ(qor_dropdownpicturelistbox(window, "ddplb_1").picture_mask_colour(), vx::colours::transparent);
    // The table has no column for the alignment of a label, so it is checked here.
    EXPECT_EQ(qor_picturebutton(window, "pb_1").vertical_text_alignment(), vx::vertical_alignment::centre);
}
