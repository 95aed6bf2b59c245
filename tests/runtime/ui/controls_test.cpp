// The controls that hold data: edits with input methods and masks, lists, trees and tabs.

#include "runtime/ui/drop_down_list_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/tab.h"
#include "runtime/ui/tree_view.h"
#include "runtime/ui/user_object.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The size is recorded from resize alone, so last holds whatever the tab itself passed on. A test
// can tell from it that the page was sized without any call of its own.
struct page : vx::user_object {
    using user_object::user_object;
    // The base handler runs first, then the size is noted, so a failure inside the base would
    // leave last as it was.
    void resize(int sizetype, int newwidth, int newheight) override
    {
        user_object::resize(sizetype, newwidth, newheight);
        last = {newwidth, newheight};
    }
    vx::extent last;
};

// Counts how often modified is raised; the count goes up by one per call and is not reset within a
// test.
struct counted_edit : vx::single_line_edit {
    using single_line_edit::single_line_edit;
    void modified() override { ++times; }
    int times = 0;
};

// Members are built in the order they are declared, so pages must stay above first and second,
// which take it as their parent. The constructor body runs after all the members exist, which is
// why it can place and fill them.
class holder : public vx::window {
public:
    holder() : window({.place = {0, 0, 3000, 2000}})
    {
        int y = 0;
        // One counter gives both place and tab order: name gets 100, date 200, amount 300 and
        // choice 400. Tab therefore walks them from top to bottom, and the tests rely on that
        // order.
        for (vx::control* c : std::initializer_list<vx::control*>{&name, &date, &amount, &choice}) {
            c->set_position(10, y += 100);
            c->set_size(600, 80);
            c->set_tab_order(y);
        }
        date.set_mask("YYYY-MM-DD", vx::value_kind::date);
        amount.set_mask("######.00", vx::value_kind::decimal);
        name.set_text_case(vx::letter_case::upper);
        pages.set_position(1000, 0);
        pages.set_size(1152, 864);
        first.set_text("第一页");
        second.set_text("第二页");
        tree.set_position(10, 1000);
        tree.set_size(549, 452);
    }
    counted_edit name{*this, "name"};
    vx::masked_edit date{*this, "date"};
    vx::masked_edit amount{*this, "amount"};
    vx::drop_down_list_box choice{*this, "choice"};
    vx::tab pages{*this, "pages"};
    page first{pages, "first"};
    page second{pages, "second"};
    vx::tree_view tree{*this, "tree"};
};

// Runs while the program's globals are initialised, before a test can open the window; SetUp
// checks the result.
const bool registered = vx::register_window<holder>("holder");

struct controls : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(registered);
        w = vx::open_window<holder>();
        // The tests send keys as soon as they start, so the window has to be active first or the
        // keys would not reach its controls.
        vx::test::wait_until_active(*w);
    }
    holder* w = nullptr;
};

TEST_F(controls, chinese_comes_through_the_input_method_and_modified_is_raised_once_on_leaving)
{
    // No set_focus comes before this: name has the lowest tab order of the four and holds the
    // focus when the window opens. The upper-case setting changes ab to AB and leaves the Chinese
    // text alone.
    vx::test::type("体检ab中心");
    EXPECT_EQ(w->name.text(), "体检AB中心");
    // Still 0 after typing, because modified waits until the edit is left with changed text.
    EXPECT_EQ(w->name.times, 0);
    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(w->name.times, 1);
    w->name.set_focus();
    vx::test::press(Qt::Key_Tab); // nothing typed this time
    EXPECT_EQ(w->name.times, 1);
}

TEST_F(controls, masked_edits_take_keys_through_their_mask)
{
    w->date.set_focus();
    // Eight digits are enough, since the mask puts in the hyphens: 20240517 becomes 2024-05-17.
    vx::test::type("20240517");
    EXPECT_EQ(w->date.text(), "2024-05-17");
    EXPECT_EQ(w->date.value(), vx::value(*vx::parse_date(u"2024-05-17")));
    // An access key that no button answers is no text to type, in a mask or a plain edit.
    vx::test::press(Qt::Key_Home);
    vx::test::press_access_key('C');
    EXPECT_EQ(w->date.text(), "2024-05-17");
    w->name.set_focus();
    vx::test::press_access_key('C');
    EXPECT_EQ(w->name.text(), "");
    w->date.set_focus();
    vx::test::press(Qt::Key_End);
    // Tab goes from date (200) to amount (300), so the next typing lands there.
    vx::test::press(Qt::Key_Tab);
    // The mask drops the letter a, keeps 123 before the point, and has room for two decimals, so 4
    // and 5 are taken and 6 is refused.
    vx::test::type("12a3.456");
    EXPECT_EQ(w->amount.text(), "123.45");
    EXPECT_EQ(w->amount.value()->text(), "123.45");
    vx::test::press(Qt::Key_Backspace);
    // The text is not padded back to two decimals while it is being edited.
    EXPECT_EQ(w->amount.text(), "123.4");
}

TEST_F(controls, a_spinning_edit_steps_under_a_click_on_its_buttons_and_keeps_its_text_clear_of_them)
{
    // The cast is unchecked and relies on the widget named amount being a QLineEdit.
    auto* field = static_cast<QLineEdit*>(vx::test::find_widget("amount"));
    const auto shown_buttons = [field]() -> QWidget* {
        // Finds the buttons by where they lie: a visible child whose right edge is within the last
        // pixels of the field. In a field 100 wide, a child whose right() is 96 or more counts.
        for (QWidget* child : field->findChildren<QWidget*>())
            if (child->isVisible() && child->geometry().right() >= field->width() - 4)
                return child;
        return nullptr;
    };
    EXPECT_EQ(shown_buttons(), nullptr);
    EXPECT_EQ(field->textMargins().right(), 0);

    w->amount.set_spin(true);
    w->amount.set_spin_range(1, 3);
    w->amount.set_text("2");
    // Moves the focus away, so that the check after the first click shows that clicking the
    // buttons brings it to the field.
    w->name.set_focus();
    QWidget* buttons = shown_buttons();
    ASSERT_NE(buttons, nullptr);
    EXPECT_GE(field->textMargins().right(), buttons->width());

    const QPoint up(buttons->width() / 2, 2);
    // Two pixels above the lowest row: with a height of 20 the click is at y 17, and the last row
    // is 19.
    const QPoint down(buttons->width() / 2, buttons->height() - 3);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, up);
    EXPECT_EQ(w->amount.text(), "3.00");
    EXPECT_TRUE(field->hasFocus());
    QTest::mouseClick(buttons, Qt::LeftButton, {}, up); // held within the range
    EXPECT_EQ(w->amount.text(), "3.00");
    // From 3.00 two clicks go to 2.00 and then 1.00, the lower end of the range.
    QTest::mouseClick(buttons, Qt::LeftButton, {}, down);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, down);
    EXPECT_EQ(w->amount.text(), "1.00");

    w->amount.set_spin(false);
    EXPECT_EQ(shown_buttons(), nullptr);
    EXPECT_EQ(field->textMargins().right(), 0);
}

TEST_F(controls, a_drop_down_list_is_one_line_high_and_drops_the_rest)
{
    w->choice.add_item("一");
    w->choice.add_item("二");
    // Items count from 1, so 0 means that none is selected; adding items selects nothing, and
    // index 3 of two items is refused below.
    EXPECT_EQ(w->choice.selected_index(), 0);
    EXPECT_TRUE(w->choice.select_item(2));
    EXPECT_EQ(w->choice.text(), "二");
    EXPECT_FALSE(w->choice.select_item(3));
    const auto* box = vx::test::find<QComboBox>("choice");
    EXPECT_EQ(box->maxVisibleItems(), 1);
    w->choice.set_height(455);
    // The box does not grow past its own size hint. The rest of the 455 units goes to the dropped
    // list, which then shows more than one row.
    EXPECT_EQ(box->height(), std::min(vx::y_to_pixels(455), box->sizeHint().height()));
    EXPECT_GT(box->maxVisibleItems(), 1);
}

TEST_F(controls, tab_pages_are_user_objects_and_learn_their_size)
{
    EXPECT_EQ(w->pages.controls().size(), 2U);
    EXPECT_EQ(w->pages.selected_tab(), 1);
    // The test never sizes the page, so a width above 0 must have come through resize.
    EXPECT_GT(w->first.last.width, 0);
    EXPECT_EQ(w->first.width(), w->first.last.width);
    EXPECT_TRUE(w->pages.select_tab(2));
    EXPECT_EQ(w->pages.selected_tab(), 2);
    EXPECT_FALSE(w->pages.select_tab(3));
}

TEST_F(controls, tree_items_have_handles_and_parents)
{
    vx::tree_view& tree = w->tree;
    // Parent 0 stands for the top level, while no_item as a parent is refused and adds nothing.
    const vx::tree_handle top = tree.insert_item_last(0, "01:内科", 1);
    const vx::tree_handle child = tree.insert_item_last(top, "0101:心电图", 1);
    const vx::tree_handle other = tree.insert_item_last(0, "02:外科", 1);
    EXPECT_EQ(tree.find_item(vx::tree_navigation::parent, child), top);
    EXPECT_EQ(tree.find_item(vx::tree_navigation::parent, top), vx::no_item);
    EXPECT_EQ(tree.find_item(vx::tree_navigation::next, top), other);
    EXPECT_EQ(tree.find_item(vx::tree_navigation::child, top), child);
    EXPECT_EQ(tree.insert_item_last(vx::no_item, "lost", 1), vx::no_item);
    EXPECT_EQ(tree.label(child), "0101:心电图");
    EXPECT_EQ(tree.picture_index(child), 1);

    EXPECT_TRUE(tree.delete_item(top));
    // Deleting top takes its child along, so the child's old handle now gives an empty label.
    EXPECT_EQ(tree.label(child), "");
    EXPECT_EQ(tree.find_item(vx::tree_navigation::root, 0), other);
    // Handle 0 deletes everything, the remaining item 02 included.
    EXPECT_TRUE(tree.delete_item(0));
    EXPECT_EQ(tree.find_item(vx::tree_navigation::root, 0), vx::no_item);
    // Handles are never given out twice.
    EXPECT_GT(tree.insert_item_last(0, "03", 1), other);
}

} // namespace
