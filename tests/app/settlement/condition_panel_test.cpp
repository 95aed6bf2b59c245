// The daily condition panel at the keyboard and the mouse: the way of settling switched by its button
// opens the fields of that way at once, Enter moves on as Tab does, and the two buttons raise their
// letters for the holder.

#include "app/common/desk.h"
#include "app/settlement/condition_panel.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/settlement_books.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QRadioButton>

namespace desk {
namespace {

const QString first_use = "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!";

/// A window that holds the daily conditions as a run panel does, and keeps the letters raised.
class holder : public window {
public:
    holder() : window({.type = window_type::main, .place = {0, 0, 3000, 500}}) {}
    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        uo_2.set_size(newwidth, newheight);
    }

    std::vector<QString> raised;
    uo_jiezhangtiaojian uo_2{*this, "uo_2", [this](const QString& code) { raised.push_back(code); }};
};

class condition_panel_test : public settlement_books {
protected:
    condition_panel_test()
    {
        static const bool registered = register_window<holder>("condition_test_holder");
        static_cast<void>(registered);
    }

    holder* open_holder()
    {
        holder* opened = open_window<holder>();
        test::wait_until_active(*opened);
        return opened;
    }

    static QRadioButton* way(const char* caption)
    {
        for (QRadioButton* button : test::find_widget("tiaojian")->findChildren<QRadioButton*>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

    static bool is_protected(const condition_form& form, const char* column)
    {
        return form.describe(QString("%1.protect").arg(column)) == "1";
    }
};

TEST_F(condition_panel_test, a_way_picked_opens_its_fields_before_the_cell_is_left)
{
    test::expect_box("提示", first_use);
    holder* shown = open_holder();
    condition_form& form = shown->uo_2.tiaojian;
    EXPECT_FALSE(is_protected(form, "bshijian") || is_protected(form, "eshijian"));
    EXPECT_TRUE(is_protected(form, "bbianhao") && is_protected(form, "ebianhao"));

    form.set_focus();
    ASSERT_EQ(form.set_column(u"fangshi"), 1);
    ASSERT_NE(way("按编号结帐"), nullptr);
    test::expect_box("提示", first_use);
    test::click(way("按编号结帐"));
    test::settle();
    test::expect_no_more_boxes();
    EXPECT_EQ(form.get_item(1, u"fangshi"), value(2));
    EXPECT_TRUE(is_protected(form, "bshijian") && is_protected(form, "eshijian"));
    EXPECT_FALSE(is_protected(form, "bbianhao") || is_protected(form, "ebianhao"));

    // Leaving the cell does not take the way a second time.
    form.set_focus();
    ASSERT_EQ(form.set_column(u"bbianhao"), 1);
    test::expect_no_more_boxes();
}

TEST_F(condition_panel_test, enter_moves_on_and_the_buttons_raise_their_letters)
{
    store_settlement("20261228", "2026-12-28 08:00:00", "2026-12-28 17:00:00", "", "", "0");
    clock.set(at("2026-12-29 09:00:00"));
    charge({line("XCG", "1", "12.5")});
    clock.set(at("2026-12-29 16:00:00"));
    holder* shown = open_holder();
    condition_form& form = shown->uo_2.tiaojian;
    EXPECT_EQ(form.get_item(1, u"bbianhao"), value("00000001"));

    // Only the end is open by time: Enter goes from it past the protected numbers to the way.
    form.set_focus();
    ASSERT_EQ(form.set_column(u"eshijian"), 1);
    test::press(Qt::Key_Return);
    EXPECT_EQ(form.get_column_name(), "fangshi");

    test::press_access_key('J');
    test::press_access_key('T');
    EXPECT_EQ(shown->raised, (std::vector<QString>{"J", "T"}));
}

// A time typed halfway is no time: Tab stays in the field, and the field's notice says why.
TEST_F(condition_panel_test, a_half_typed_time_keeps_the_cell_and_says_why)
{
    const struct {
        const char* column;
        const QString& notice;
    } times[] = {{"bshijian", wrong_begin_time}, {"eshijian", wrong_end_time}};
    for (const auto& each : times) {
        SCOPED_TRACE(each.column);
        test::expect_box("提示", first_use);
        holder* shown = open_holder();
        condition_form& form = shown->uo_2.tiaojian;
        ASSERT_EQ(form.set_column(QString(each.column)), 1);
        test::type("77777770");
        test::expect_box("提示", each.notice);
        test::press(Qt::Key_Tab);
        test::expect_no_more_boxes();
        test::wait_until_active(*shown);
        EXPECT_EQ(form.get_column_name(), each.column);
        EXPECT_TRUE(form.get_text().startsWith("7777-77-70")) << form.get_text().toStdString();
        close_window(*shown);
        test::settle();
    }
}

// After the notice the cashier types the time again from its start, as a whole: it replaces the
// refused text instead of landing wherever the caret was left in the mask.
TEST_F(condition_panel_test, a_refused_time_typed_again_whole_replaces_it)
{
    test::expect_box("提示", first_use);
    holder* shown = open_holder();
    condition_form& form = shown->uo_2.tiaojian;
    ASSERT_EQ(form.set_column(QString("bshijian")), 1);
    test::type("77777770");
    test::expect_box("提示", wrong_begin_time);
    test::press(Qt::Key_Tab);
    test::expect_no_more_boxes();
    test::wait_until_active(*shown);
    test::type("20261229000000");
    EXPECT_EQ(form.get_text(), "2026-12-29 00:00:00");
    close_window(*shown);
    test::settle();
}

} // namespace
} // namespace desk
