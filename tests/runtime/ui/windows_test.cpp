// Opening and closing: one window of a class at a time, closing from any handler, and sheets on a
// frame.

#include "runtime/core/runtime_fault.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/user_object.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

namespace {

// Shared log of the handlers below. Tests compare the whole list, so an extra, missing or
// misplaced event fails them.
std::vector<std::string> events;

class note_window : public vx::window {
public:
    explicit note_window(vx::window_type type = vx::window_type::main)
        : window({.type = type, .title = "记录", .place = {0, 0, 2000, 1000}})
    {
        label.set_position(10, 10);
        label.set_size(400, 72);
    }
    void open() override
    {
        events.push_back("open");
        if (close_in_open) {
            // closequery and close run inside this call, so their entries come between "open" and
            // the label's text.
            vx::close_window(*this);
            // A handler goes on after closing its own window: its controls are still there.
            label.set_text("still here");
            events.push_back(label.text().toStdString());
        }
    }
    bool closequery() override
    {
        events.push_back("closequery");
        return !refuse;
    }
    void close() override { events.push_back("close"); }

    // Both switches are static because open() runs before open_window returns a pointer to set
    // them through. They outlive a test, so SetUp puts them back.
    static inline bool close_in_open = false;
    static inline bool refuse = false;
    vx::static_text label{*this, "label"};
};

// Adds nothing, but is a type of its own: it opens beside a note_window that is already open
// instead of bringing that one forward.
class another_note : public note_window {};

const bool registered = vx::register_window<note_window>("note_window");

struct windows : testing::Test {
    void SetUp() override
    {
        events.clear();
        note_window::close_in_open = false;
        note_window::refuse = false;
    }
};

TEST_F(windows, a_class_opens_once_and_opening_it_again_brings_it_to_the_front)
{
    ASSERT_TRUE(registered);
    note_window* first = vx::open_window<note_window>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(vx::open_window<note_window>(), first);
    // One "open" for two calls: the second call found the window and did not run its open event
    // again.
    EXPECT_EQ(events, (std::vector<std::string>{"open"}));
    EXPECT_EQ(vx::find_window<note_window>(), first);
    // Another class is another window.
    EXPECT_NE(static_cast<vx::window*>(vx::open_window<another_note>()), first);
    EXPECT_EQ(vx::open_windows().size(), 2U);
}

TEST_F(windows, a_window_closed_in_open_counts_as_closed_at_once_and_is_freed_later)
{
    note_window::close_in_open = true;
    // The window closed itself during open(), so the caller gets null rather than a pointer to a
    // window about to be freed.
    EXPECT_EQ(vx::open_window<note_window>(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "closequery", "close", "still here"}));
    EXPECT_EQ(vx::find_window<note_window>(), nullptr);
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_EQ(vx::test::find_widget("label"), nullptr); // never shown

    // A new one opens at once, while the closed one waits to be freed.
    note_window::close_in_open = false;
    events.clear();
    EXPECT_NE(vx::open_window<note_window>(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"open"}));
}

TEST_F(windows, closequery_can_keep_a_window_open_and_the_close_box_asks_it_too)
{
    note_window* w = vx::open_window<note_window>();
    note_window::refuse = true;
    EXPECT_FALSE(vx::close_window(*w));
    // Closing the Qt widget takes the path of the title bar's close box, without a call to
    // vx::close_window.
    vx::test::find("note_window")->close();
    EXPECT_TRUE(w->is_open());
    note_window::refuse = false;
    vx::test::find("note_window")->close();
    // The pointer can still be read here because a closed window is freed later, not within the
    // close.
    EXPECT_FALSE(w->is_open());
    EXPECT_FALSE(vx::close_window(*w)); // once
    // Two refused attempts log a closequery apiece, and the third logs closequery and then close.
    // The last close_window finds the window already closed, answers false and raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "closequery", "closequery", "closequery", "close"}));
}

// An MDI frame whose client area is one of its controls, placed by its resize.
class frame : public vx::window {
public:
    frame() : window({.type = vx::window_type::mdi_frame, .place = {0, 0, 4059, 2908}, .resizable = true}) {}
    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        // In window units this leaves 571 free on the left, 156 above and 252 - 156 = 96 below.
        // The client area reaches the right edge.
        client.set_position(571, 156);
        client.set_size(newwidth - 571, newheight - 252);
    }
    vx::mdi_client client{*this, "mdi_1"};
};

class sheet_a : public note_window {
public:
    sheet_a() : note_window(vx::window_type::sheet) {}
};
class sheet_b : public note_window {
public:
    sheet_b() : note_window(vx::window_type::sheet) {}
};

TEST_F(windows, sheets_open_on_the_frames_client_area_and_close_with_the_frame)
{
    // Another test registers the same class under the same name, so a repeated registration must
    // also answer true when both run in one process.
    ASSERT_TRUE(vx::register_window<frame>("frame"));
    frame* main = vx::open_window<frame>();
    ASSERT_NE(main, nullptr);
    vx::test::wait_until_active(*main);
    // The stored size includes the frame: the client area is what the resize event got.
    EXPECT_EQ(vx::test::find<QMdiArea>("mdi_1")->geometry(),
              QRect(125, 39, vx::x_to_pixels(main->client_size().width - 571),
                    vx::y_to_pixels(main->client_size().height - 252)));
    sheet_a* a = vx::open_sheet<sheet_a>(*main);
    sheet_b* b = vx::open_sheet<sheet_b>(*main, vx::sheet_arrangement::layered);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(vx::test::find<QMdiArea>("mdi_1")->subWindowList().size(), 2);
    // The sheet's parent is the frame window, not the mdi_client control that it is shown in.
    EXPECT_EQ(b->parent_window(), main);
    EXPECT_EQ(vx::active_window(), b);
    // Sheets follow the rule of one window per class: opening sheet_a again returns the same sheet
    // and makes it active in place of b.
    EXPECT_EQ(vx::open_sheet<sheet_a>(*main), a);
    EXPECT_EQ(vx::active_window(), a);

    events.clear();
    EXPECT_TRUE(vx::close_window(*main));
    EXPECT_TRUE(vx::open_windows().empty());
    // Both sheets are asked before either is closed, so a refusal would come while both are still
    // open. The frame's own class logs nothing; all four entries are the sheets'.
    EXPECT_EQ(events, (std::vector<std::string>{"closequery", "closequery", "close", "close"}));
}

// A sheet of a fixed size beyond the client area, with a panel that its resize fits to it.
class wide_sheet : public vx::window {
public:
    wide_sheet()
        : window({.type = vx::window_type::sheet,
                  .title = "收费",
                  .place = {0, 0, 6000, 4000},
                  .control_menu = false})
    {
        // Starts at the sheet's full stored size, so without the resize event it would stick out
        // of the client area and fail the test below.
        panel.set_size(6000, 4000);
    }
    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        panel.set_size(newwidth, newheight);
    }
    vx::user_object panel{*this, "panel"};
};

TEST_F(windows, a_layered_sheet_takes_the_client_areas_size_whatever_its_own)
{
    ASSERT_TRUE(vx::register_window<frame>("frame"));
    frame* main = vx::open_window<frame>();
    ASSERT_NE(main, nullptr);
    vx::test::wait_until_active(*main);
    ASSERT_NE(vx::open_sheet<wide_sheet>(*main, vx::sheet_arrangement::layered), nullptr);
    auto* area = vx::test::find<QMdiArea>("mdi_1");
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* sheet = area->subWindowList().front();
    QWidget* panel = vx::test::find_widget("panel");
    ASSERT_NE(panel, nullptr);
    QWidget* client = vx::test::find_widget("frame");
    ASSERT_NE(client, nullptr);
    // The frame first shrinks and then grows past its first size, so a sheet that follows in one
    // direction alone is caught.
    for (const QSize frame_size : {QSize(882, 702), QSize(760, 560), QSize(1200, 800)}) {
        client->resize(frame_size);
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->geometry(), area->viewport()->rect()) << frame_size.width();
        // The panel's position is relative to its own parent, so its corner is mapped to the
        // viewport before the two rectangles are compared.
        const QRect shown(panel->mapTo(area->viewport(), QPoint()), panel->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << frame_size.width();
    }
    // Leaves the layered state, in which the sheet followed the client area. Equal minimum and
    // maximum sizes are how Qt holds a widget at a fixed size.
    sheet->showNormal();
    EXPECT_EQ(sheet->minimumSize(), sheet->maximumSize()) << "set back, the sheet has its own fixed size";
    EXPECT_TRUE(vx::close_window(*main));
}

class minimisable : public vx::window {
public:
    minimisable() : window({.place = {0, 0, 2000, 1000}, .minimise_box = true}) {}
};

TEST_F(windows, only_a_window_with_a_minimise_box_stays_minimised)
{
    ASSERT_TRUE(vx::register_window<minimisable>("minimisable"));
    // note_window does not ask for a minimise box and minimisable does; otherwise both go through
    // the same steps.
    for (const auto& [name, stays_minimised] :
         {std::pair{QString("note_window"), false}, std::pair{QString("minimisable"), true}}) {
        vx::window* shown = vx::open_window(name);
        ASSERT_NE(shown, nullptr);
        vx::test::wait_until_active(*shown);
        QWidget* top = vx::test::find_widget(name);
        ASSERT_NE(top, nullptr);
        top->setWindowState(Qt::WindowMinimized);
        // A window that undoes the minimising may do so in answer to an event, so pending events
        // run before the state is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(top->isMinimized(), stays_minimised) << name.toStdString();
        EXPECT_TRUE(vx::close_window(*shown));
    }
}

class untitled : public vx::window {
public:
    untitled() : window({.type = vx::window_type::main, .place = {0, 0, 2000, 1000}}) {}
};

TEST_F(windows, a_window_without_a_title_shows_none_rather_than_the_programs_name)
{
    ASSERT_TRUE(vx::register_window<untitled>("untitled"));
    vx::window* shown = vx::open_window("untitled");
    ASSERT_NE(shown, nullptr);
    QWidget* top = vx::test::find_widget("untitled");
    ASSERT_NE(top, nullptr);
    // A widget has no window handle until its native window exists, so this is checked before the
    // title is read through it.
    ASSERT_NE(top->windowHandle(), nullptr);
    // The native window gets a single space, because an empty title could be replaced by the
    // program's name. The window's own title() still answers the empty text.
    EXPECT_EQ(top->windowHandle()->title(), " ");
    EXPECT_EQ(shown->title(), "");
    EXPECT_TRUE(vx::close_window(*shown));
}

struct noting_edit : vx::single_line_edit {
    using single_line_edit::single_line_edit;
    void constructor() override { events.push_back("constructor " + name().toStdString()); }
};

struct panel : vx::user_object {
    using user_object::user_object;
    void constructor() override { events.push_back("constructor " + name().toStdString()); }
};

// Its controls are made in its constructor; their constructors run once all of them exist.
class built : public vx::window {
public:
    built() : window({.place = {0, 0, 2000, 1000}})
    {
        for (vx::control* c : std::initializer_list<vx::control*>{&first, &holder, &inner}) {
            c->set_size(400, 80);
            // All three share one tab order, so the order gives inner no lead over first: the
            // focus it has in the end comes from open().
            c->set_tab_order(10);
        }
    }
    void open() override
    {
        // controls() counts the window's direct controls, first and holder. inner belongs to
        // holder, which makes two and not three.
        events.push_back("open with " + std::to_string(controls().size()) + " controls");
        inner.set_focus();
    }
    noting_edit first{*this, "first"};
    panel holder{*this, "holder"};
    // Declared after holder because members are built in that order and inner needs holder as its
    // host.
    noting_edit inner{holder, "inner"};
};

TEST_F(windows, constructors_run_before_open_and_open_may_choose_the_first_focus)
{
    ASSERT_TRUE(vx::register_window<built>("built"));
    vx::window* w = vx::open_window<built>();
    // A user object's constructor event comes after those of the controls inside it, so inner
    // precedes holder although holder was made first.
    EXPECT_EQ(events, (std::vector<std::string>{"constructor first", "constructor inner",
                                                "constructor holder", "open with 2 controls"}));
    vx::test::wait_until_active(*w);
    EXPECT_EQ(vx::test::focused_control(), "inner");
}

TEST_F(windows, a_frame_without_a_client_area_cannot_take_sheets)
{
    note_window* plain = vx::open_window<note_window>();
    EXPECT_THROW(vx::open_sheet<sheet_a>(*plain), vx::runtime_fault);
    // The refused call leaves no sheet behind in the registry.
    EXPECT_EQ(vx::find_window<sheet_a>(), nullptr);
}

} // namespace
