// Typing into a one-row form: the cell editor under the keyboard and the input method, Tab and Enter,
// protected fields, drop-downs and the access keys of the window around it.

#include "runtime/core/runtime_fault.h"
#include "tests/runtime/ui/datawindow_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace vx::test {

namespace {

using datawindow_form = datawindow_test;

} // namespace

// The tab order of dwt_entry, as walked here, is 名称, 数量, 日期, 代码. Each Tab takes the typed text
// into the row as the column's own type and raises itemchanged once.
TEST_F(datawindow_form, tab_takes_each_typed_field_and_goes_by_the_tab_order)
{
    probe& form = open_desk().form;
    form.set_focus();
    EXPECT_EQ(form.get_column_name(), "名称");
    type("张三丰");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_column_name(), "数量");
    type("12.5");
    press(Qt::Key_Tab);
    // The digits are enough, as the date field puts in the hyphens.
    type("20260315");
    EXPECT_EQ(edited_text(), "2026-03-15");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_column_name(), "代码");

    EXPECT_EQ(form.get_item(1, u"名称"), value("张三丰"));
    // The item is compared with a decimal and not a text, so the field must have converted what
    // was typed.
    EXPECT_EQ(form.get_item(1, u"数量"), value(decimal::parse(u"12.5").value()));
    EXPECT_EQ(form.get_item(1, u"日期"), value(parse_date(u"2026-03-15").value()));
    EXPECT_EQ(form.take("itemchanged"), (QStringList{"itemchanged 1 名称 张三丰", "itemchanged 1 数量 12.5",
                                                     "itemchanged 1 日期 2026-03-15"}));

    // After the last field Tab leaves the form for the next control, and Shift+Tab comes back.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused_control(), "lines");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused_control(), "form");
    // Coming back from lines lands in 代码, both the last field and the one that was left; a further
    // Shift+Tab goes to 日期 before it.
    EXPECT_EQ(form.get_column_name(), "代码");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.get_column_name(), "日期");
}

// What counts is the text on leaving, not whether keys were pressed. After the Backspace 名称 is as
// it was, and its item stays null instead of becoming an empty text; the second Tab passes 数量
// untouched.
TEST_F(datawindow_form, a_field_left_unchanged_raises_nothing)
{
    probe& form = open_desk().form;
    form.set_focus();
    type("李");
    press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(form.take("itemchanged"), QStringList{});
    EXPECT_TRUE(form.get_item(1, u"名称").is_null());
}

// The event carries the whole text so far and not the new letter: a, then ab, then ab王. Text from
// the input method raises it once when it is committed.
TEST_F(datawindow_form, each_keystroke_raises_editchanged)
{
    probe& form = open_desk().form;
    form.set_focus();
    type("ab");
    type("王");
    EXPECT_EQ(form.take("editchanged"),
              (QStringList{"editchanged 1 名称 a", "editchanged 1 名称 ab", "editchanged 1 名称 ab王"}));
}

// Protection can depend on a value in the row: with 锁 taken into 名称, 代码 cannot be entered. The
// Tabs go to 数量, then 日期, and the third finds no field left and leaves the form.
TEST_F(datawindow_form, a_protected_field_is_passed_over)
{
    probe& form = open_desk().form;
    form.set_focus();
    type("锁");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_column_name(), "日期");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused_control(), "lines") << "代码 is protected while 名称 is 锁";
    EXPECT_EQ(form.set_column(u"备注"), -1) << "a field without tab order is never entered";
}

TEST_F(datawindow_form, protection_set_by_attribute_is_followed_at_once)
{
    probe& lines = open_desk().lines;
    // The two rows are the ones SetUp stored under this receipt number.
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    // One modify call sets both attributes, and an empty answer means that it succeeded. 价格 opens
    // for typing and 收费代码 closes.
    EXPECT_EQ(lines.modify(u"价格.protect='0' 收费代码.protect='1'"), "");
    lines.set_focus();
    EXPECT_EQ(lines.get_column_name(), "数量") << "the code can no longer be entered";
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.get_column_name(), "价格");
    type("9");
    // 价格 is the last field that can be entered in row 1, so Tab goes on to row 2 and its first
    // open field, 数量, passing over the protected code.
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.get_item(1, u"价格"), value(9));
    EXPECT_EQ(lines.get_row(), 2);
    EXPECT_EQ(lines.get_column_name(), "数量");
}

// Shows Enter with and without enter_as_tab, then the same field changed from code.
TEST_F(datawindow_form, enter_moves_on_where_keydown_makes_it_and_the_program_sets_columns)
{
    probe& form = open_desk().form;
    form.enter_as_tab = true;
    form.set_focus();
    type("王");
    press(Qt::Key_Return);
    EXPECT_EQ(form.get_column_name(), "数量");
    EXPECT_EQ(form.get_item(1, u"名称"), value("王"));

    form.enter_as_tab = false;
    type("3");
    // Enter still takes the 3 into the row although there is no row to move to, so the column
    // stays the same.
    press(Qt::Key_Return);
    EXPECT_EQ(form.get_column_name(), "数量") << "a form of one row has no next row";
    EXPECT_EQ(form.get_item(1, u"数量"), value(3));

    EXPECT_EQ(form.set_column(u"名称"), 1);
    EXPECT_EQ(edited_text(), "王");
    // set_text fills the cell editor, which get_text reads back; accept_text then takes the text
    // into the row, as leaving the field would.
    form.set_text("赵");
    EXPECT_EQ(form.get_text(), "赵");
    EXPECT_EQ(form.accept_text(), 1);
    EXPECT_EQ(form.get_item(1, u"名称"), value("赵"));
}

// The button's callback reads the item at the moment of the click. It can see 钱七 only if the field
// was taken before the click ran, so seen checks the order and not just the final state.
TEST_F(datawindow_form, an_access_key_takes_the_field_before_its_button_acts)
{
    probe& form = open_desk().form;
    value seen;
    desk->save.on_click = [&] { seen = form.get_item(1, u"名称"); };
    form.set_focus();
    type("钱七");
    press_access_key('s');
    EXPECT_EQ(desk->save.clicks, 1);
    EXPECT_EQ(seen, value("钱七"));
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 名称 钱七"});
}

// enter_as_tab stays off here, so Enter is not turned into a Tab and reaches the default button.
// As with the access key, the callback's reading proves that the field was taken first.
TEST_F(datawindow_form, enter_presses_the_default_button_once_the_field_is_taken)
{
    probe& form = open_desk().form;
    value seen;
    desk->save.set_default(true);
    desk->save.on_click = [&] { seen = form.get_item(1, u"名称"); };
    form.set_focus();
    type("孙八");
    press(Qt::Key_Return);
    EXPECT_EQ(desk->save.clicks, 1);
    EXPECT_EQ(seen, value("孙八"));
}

TEST_F(datawindow_form, radio_buttons_and_a_check_box_take_the_arrows_and_the_space_bar)
{
    probe& form = open_desk().form;
    ASSERT_TRUE(form.set_dataobject(u"dwt_choices"));
    // The new data object needs a row of its own, so one is inserted again after the change.
    form.insert_row(0);
    (void)form.set_item(1, u"方式", value(1));
    form.set_focus();
    // Down moves the choice from the 1 set above to 2, and the Tab takes it. The set_item call
    // itself leaves no itemchanged in the log.
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"方式"), value(2));
    press(Qt::Key_Space);
    // Leaving the check box takes its value, here the text 1, while 方式 holds a number.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.get_item(1, u"作废"), value("1"));
    EXPECT_EQ(form.take("itemchanged"), (QStringList{"itemchanged 1 方式 2", "itemchanged 1 作废 1"}));
}

// The field shows the operator's name but stores the code. The list runs 01 张三, 02 李四, 03 王五, so
// with nothing chosen the first Down gives 张三 and the second 李四, stored as 02.
TEST_F(datawindow_form, the_operator_is_picked_by_down_key_by_typed_code_and_from_the_open_list)
{
    probe& form = open_desk().form;
    ASSERT_TRUE(form.set_dataobject(u"dwt_login"));
    form.insert_row(0);
    form.set_focus();
    press(Qt::Key_Down);
    EXPECT_EQ(edited_text(), "张三");
    press(Qt::Key_Down);
    EXPECT_EQ(edited_text(), "李四");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("02"));
    EXPECT_EQ(form.take("itemchanged"), QStringList{"itemchanged 1 xingming 02"});
    // The Tab before moved to kouling, so this is the password; Shift+Tab takes it and goes back
    // to the operator.
    type("222");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.get_item(1, u"kouling"), value("222"));

    // Typed letters look the operator up by code or by name.
    type("03");
    EXPECT_EQ(edited_text(), "王五");
    // Finds 张三 although 03 was typed just before, so the earlier digits do not spoil the new
    // search.
    type("张");
    EXPECT_EQ(edited_text(), "张三");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("01"));

    // F4 opens the list; Down and Enter pick from it.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_F4);
    // The open list is a popup widget of its own, so the keys are sent straight to it. From 01 two
    // Downs reach 03, and Return picks it and closes the list.
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(edited_text(), "王五");
    // The focus is still in the field, so the pick is in the editor and has to be accepted before
    // the item is read.
    EXPECT_EQ(form.accept_text(), 1);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("03"));

    // The list behind the field is the program's to read, as the sign-in does.
    data_store* operators = form.get_child(u"xingming");
    ASSERT_NE(operators, nullptr);
    // The search covers rows 1 to row_count and answers with the row number, 3 for the third
    // operator. A field without a drop-down, such as kouling, has no child and gives null.
    EXPECT_EQ(operators->find(u"编号 = '03'", 1, operators->row_count()), 3);
    EXPECT_EQ(form.get_child(u"kouling"), nullptr);
}

// Three states are checked: an empty password shows nothing, the editor shows one star for each
// letter typed, and at rest the cell shows nine stars for the three letters of 222. The item
// itself keeps the plain text.
TEST_F(datawindow_form, a_password_shows_nothing_until_typed_then_a_star_for_each_letter)
{
    probe& form = open_desk().form;
    ASSERT_TRUE(form.set_dataobject(u"dwt_login"));
    form.insert_row(0);
    const object_definition& password = *form.store().definition().find_object(u"kouling");
    EXPECT_EQ(form.store().display_text(1, password), "");
    form.set_focus();
    press(Qt::Key_Tab);
    type("222");
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->displayText(), "***");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.get_item(1, u"kouling"), value("222"));
    EXPECT_EQ(form.store().display_text(1, password), "*********") << "the length is not shown at rest";
}

// Typed text is looked up as a code and as a name, and the code is stored: 02 stays 02 and shows
// as 李四 on return, while 王五 becomes 03. With 99 there is no match, and the typed text itself is
// kept.
TEST_F(datawindow_form, an_operator_field_that_takes_typing_reads_a_code_or_a_name)
{
    probe& form = open_desk().form;
    ASSERT_TRUE(form.set_dataobject(u"dwt_login_typed"));
    form.insert_row(0);
    form.set_focus();
    type("02");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("02"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(edited_text(), "李四");
    // Typing replaces the name shown on coming back, so this does not follow on from 李四.
    type("王五");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("03"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    type("99");
    press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"xingming"), value("99")) << "a code that is no operator stays as typed";
}

// A window that cannot do without its data object stops at a name that is not registered, and keeps
// the one it showed.
TEST_F(datawindow_form, a_data_object_that_is_required_but_not_registered_is_a_fault)
{
    probe& form = open_desk().form;
    try {
        form.require_dataobject(u"dwt_none");
        // Reached only if the call above did not throw; without it the test would pass with no
        // fault raised.
        ADD_FAILURE() << "no fault";
    } catch (const runtime_fault& fault) {
        EXPECT_EQ(fault.code(), fault_code::null_object);
    }
    // The failed call changed nothing: dwt_entry, set when the desk was built, is still in place.
    // A registered name then replaces it.
    EXPECT_EQ(form.dataobject(), "dwt_entry");
    form.require_dataobject(u"dwt_lines");
    EXPECT_EQ(form.dataobject(), "dwt_lines");
}

} // namespace vx::test
