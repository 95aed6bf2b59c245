// A picture button's label stands at the top, in the middle or at the bottom of the button.

#include "runtime/ui/picture_button.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

namespace {

class buttons : public vx::window {
public:
    buttons() : window({.place = {0, 0, 2000, 1000}})
    {
        int x = 20;
        for (vx::picture_button* b : {&top, &middle, &bottom}) {
            b->set_text("收费");
            b->set_position(x, 20);
            b->set_size(347, 400);
            x += 400;
        }
        top.set_vertical_text_alignment(vx::vertical_alignment::top);
        bottom.set_vertical_text_alignment(vx::vertical_alignment::bottom);
    }
    vx::picture_button top{*this, "pb_top"};
    vx::picture_button middle{*this, "pb_middle"};
    vx::picture_button bottom{*this, "pb_bottom"};
};

const bool registered = vx::register_window<buttons>("buttons");

/// The first and last rows with dark pixels, away from the button's frame.
std::pair<int, int> ink_rows(const QString& name)
{
    const QImage seen = vx::test::find<QPushButton>(name)->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 4; y < seen.height() - 4; ++y)
        for (int x = 4; x < seen.width() - 4; ++x)
            if (qGray(seen.pixel(x, y)) < 96) {
                first = first < 0 ? y : first;
                last = y;
            }
    return {first, last};
}

TEST(picture_button, the_label_stands_where_its_vertical_alignment_says)
{
    ASSERT_TRUE(registered);
    buttons* shown = vx::open_window<buttons>();
    ASSERT_NE(shown, nullptr);
    vx::test::settle();
    const auto [top_first, top_last] = ink_rows("pb_top");
    const auto [middle_first, middle_last] = ink_rows("pb_middle");
    const auto [bottom_first, bottom_last] = ink_rows("pb_bottom");
    ASSERT_GE(top_first, 0);
    const int height = vx::test::find<QPushButton>("pb_top")->height();
    EXPECT_LT(top_first, height / 4);
    EXPECT_GT(bottom_last, height * 3 / 4);
    EXPECT_LT(std::abs((middle_first + middle_last) - height), 4) << "centred";
    // The same label each time, but for a row that smoothing may darken or not.
    EXPECT_NEAR(top_last - top_first, middle_last - middle_first, 1);
    EXPECT_NEAR(bottom_last - bottom_first, middle_last - middle_first, 1);
}

} // namespace
