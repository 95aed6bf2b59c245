// The status bar: message, operator and a clock that ticks, laid out along any width.

#include "furniture/uo_stat.h"
#include "runtime/core/clock.h"
#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

class holder : public vx::window {
public:
    holder() : window({.title = "状态栏", .place = {0, 0, 8000, 800}, .resizable = true}) {}

    uo_stat zhuangtai{*this, "zhuangtai"};
};

// Counts what is painted on a widget.
class paint_count : public QObject {
public:
    // Qt drops the filter by itself when this object is destroyed, so the counter may go before
    // the widget does.
    explicit paint_count(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

class status_bar : public testing::Test {
protected:
    status_bar() : shown(*vx::open_window<holder>()) {}

    /// Gives the bar a width in pixels.
    void show_width(int pixels)
    {
        // A pixel is 32/7 units wide: 1637 pixels give 7483.4, rounded to 7483. The way back is
        // checked, since a bar one pixel off would upset the places expected. A failed ASSERT
        // leaves this helper, not the test that called it.
        const int units = static_cast<int>(std::lround(pixels * 32.0 / 7));
        ASSERT_EQ(vx::x_to_pixels(units), pixels);
        bar.set_size(units, 96);
    }

    vx::rect place(const QString& object) const
    {
        // describe() answers in text, and toInt() makes 0 of an answer that is no number.
        const auto number = [&](const char* attribute) { return bar.describe(object + attribute).toInt(); };
        return {number(".x"), number(".y"), number(".width"), number(".height")};
    }

    QString shown_text(const QString& object) const
    {
        // Asks for the text as row 1 displays it, the one row the bar holds. The object has to
        // exist, as the pointer found is dereferenced at once.
        return bar.store().display_text(1, *bar.store().definition().find_object(object));
    }

    QWidget* viewport() const { return vx::test::find<QAbstractScrollArea>("zhuangtai")->viewport(); }

    holder& shown;
    uo_stat& bar = shown.zhuangtai;
};

TEST_F(status_bar, holds_one_row_with_the_operator_as_made)
{
    EXPECT_EQ(bar.row_count(), 1);
    EXPECT_EQ(bar.describe(u"xingming.text"), "登录:管理员");
}

struct width_case {
    int width;
    vx::rect tishi;
    vx::rect xingming;
    vx::rect shijian;
};

TEST_F(status_bar, message_takes_the_width_that_operator_and_clock_leave)
{
    // Operator and clock keep their 108 and 256 pixels and the message gets the rest: 1637 - 378 =
    // 1259, 896 - 378 = 518, 700 - 378 = 322. The 378 are those two widths, two gaps of 5 and a
    // margin of 2 at either end.
    const width_case cases[] = {
        {1637, {2, 3, 1259, 18}, {1266, 3, 108, 18}, {1379, 3, 256, 17}},
        {896, {2, 3, 518, 18}, {525, 3, 108, 18}, {638, 3, 256, 17}},
        {700, {2, 3, 322, 18}, {329, 3, 108, 18}, {442, 3, 256, 17}},
    };
    for (const width_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        show_width(c.width);
        EXPECT_EQ(place("tishi"), c.tishi);
        EXPECT_EQ(place("xingming"), c.xingming);
        EXPECT_EQ(place("shijian"), c.shijian);
    }
}

TEST_F(status_bar, message_changes_alone)
{
    // Holds the time still, so that the clock's text can be compared down to the second.
    const vx::manual_clock at(*vx::parse_datetime(u"2024-05-17 14:03:09"));
    bar.settishi("欢迎使用");
    EXPECT_EQ(bar.describe(u"tishi.text"), "欢迎使用");
    bar.settishi("");
    EXPECT_EQ(bar.describe(u"tishi.text"), "");
    EXPECT_EQ(bar.describe(u"xingming.text"), "登录:管理员");
    EXPECT_EQ(shown_text("shijian"), "2024年05月17日 星期五 14:03:09");
}

TEST_F(status_bar, clock_is_drawn_again_at_each_tick)
{
    vx::manual_clock at(*vx::parse_datetime(u"2024-05-17 14:03:09"));
    show_width(1000);
    // Paints still due from the opening and the resize should be over before the first picture, or
    // they could be taken for the tick.
    vx::test::settle();
    const QImage before = viewport()->grab().toImage();
    at.advance(std::chrono::seconds(1));
    // The count starts after the grab, because grab() makes the widget paint too and would be
    // counted.
    paint_count painted(viewport());
    // Nothing but the bar's own timer paints it now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 5000));
    EXPECT_EQ(shown_text("shijian"), "2024年05月17日 星期五 14:03:10");
    // The picture has to differ as well, since display_text() tells what the text is now and not
    // what was drawn.
    EXPECT_NE(viewport()->grab().toImage(), before);
}

} // namespace
