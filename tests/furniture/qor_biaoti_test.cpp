// The title banner: its caption stays whole and centred across the banner at every width.

#include "furniture/qor_biaoti.h"
#include "runtime/core/geometry.h"
#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>

namespace {

const QString caption = "市体检中心Brannock管理系统";

class holder : public vx::window {
public:
    holder() : window({.title = "标题", .place = {0, 0, 7000, 800}, .resizable = true}) {}

    struct : qor_biaoti {
        using qor_biaoti::qor_biaoti;
        void constructor() override
        {
            // The caption is set after the inherited constructor() has run, so that nothing done
            // there can replace it.
            qor_biaoti::constructor();
            setbiaoti(caption);
        }
    } biaoti{*this, "biaoti"};
};

// Where the dark strokes of the caption lie on screen, in pixels of the banner's band.
struct ink {
    // -1 stands for no dark pixel found, a value that no pixel position can have.
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

class banner : public testing::Test {
protected:
    banner() : shown(*vx::open_window<holder>()) {}

    QImage screen() const
    {
        vx::test::settle();
        return vx::test::find<QAbstractScrollArea>("biaoti")->viewport()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    static ink dark_strokes(const QImage& seen)
    {
        ink found;
        // Pixels darker than grey 80 of 255 count as strokes, and the box grows until it holds
        // them all.
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (qGray(seen.pixel(x, y)) < 80) {
                    // The left and top edges need the test for -1, since std::min would keep the
                    // -1 for good; std::max replaces it by itself.
                    found.left = found.left < 0 ? x : std::min(found.left, x);
                    found.right = std::max(found.right, x);
                    found.top = found.top < 0 ? y : std::min(found.top, y);
                    found.bottom = std::max(found.bottom, y);
                }
        return found;
    }

    QString attribute(const QString& path) const { return biaoti.describe(path); }

    holder& shown;
    // Initialised from shown, so it has to be declared after it.
    qor_biaoti& biaoti = shown.biaoti;
};

struct width_case {
    QString caption;
    int width;
};

TEST_F(banner, caption_is_whole_and_centred_at_every_width)
{
    // 6400 and 6401 lie one unit apart, less than a quarter of a pixel (7/32), so a difference in
    // rounding between caption and banner would show in the widths compared below.
    const width_case cases[] = {
        {"Brannock管理系统", 1637}, // the sign-in window's
        {caption, 2400},
        {caption, 4059}, // the main frame's as it opens
        {caption, 6400},
        {caption, 6401},
    };
    for (const width_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        biaoti.setbiaoti(c.caption);
        biaoti.set_size(c.width, 156);
        const QImage seen = screen();
        EXPECT_EQ(attribute("t_1.width").toInt(), seen.width()) << "spans what the banner shows inside";
        EXPECT_EQ(attribute("t_2.width").toInt(), seen.width());
        EXPECT_EQ(attribute("t_1.x"), "0");
        const ink strokes = dark_strokes(seen);
        // Stops here where nothing dark was found, as the checks below mean nothing with -1 in
        // them.
        ASSERT_GE(strokes.left, 0) << "no caption to be seen";
        // A stroke on the outermost pixels could be one that is cut off, so a free pixel is asked
        // for on each side.
        EXPECT_GT(strokes.left, 0);
        EXPECT_LT(strokes.right, seen.width() - 1);
        EXPECT_GT(strokes.top, 0);
        EXPECT_LT(strokes.bottom, seen.height() - 1);
        // Centred strokes leave equal margins, so left + right equals width - 1: in a band 358
        // pixels wide, strokes from 100 to 257 add up to 357. The 3 allowed on the sum is a shift
        // of one and a half pixels, room for rounding and for glyphs with uneven margins.
        EXPECT_NEAR(strokes.left + strokes.right, seen.width() - 1, 3)
            << strokes.left << ".." << strokes.right;
    }
}

// Opening the window must not lay the caption out: both texts stay 60 wide until set_size() is
// called, though the caption has already reached them.
TEST_F(banner, caption_keeps_its_design_width_until_the_first_resize)
{
    EXPECT_EQ(attribute("t_1.text"), caption);
    EXPECT_EQ(attribute("t_2.text"), caption);
    EXPECT_EQ(attribute("t_1.width"), "60");
    EXPECT_EQ(attribute("t_2.width"), "60");
}

TEST_F(banner, a_change_of_height_alone_moves_nothing_and_no_resize_changes_the_text)
{
    // A first resize gives the texts their width, so that the second one differs in height alone.
    biaoti.set_size(2400, 156);
    const QString width = attribute("t_1.width");
    biaoti.set_size(2400, 300);
    EXPECT_EQ(attribute("t_1.width"), width);
    EXPECT_EQ(attribute("t_1.y"), "4");
    EXPECT_EQ(attribute("t_2.y"), "5");
    EXPECT_EQ(attribute("t_1.height"), "31");
    EXPECT_EQ(attribute("t_1.text"), caption);
}

TEST_F(banner, caption_reads_exactly_what_it_was_given)
{
    // Quotes and a tilde are characters that a quoted expression may treat specially, so they show
    // whether the caption passes unaltered. The empty text has to come last, as the check on
    // screen after the loop needs it in force.
    for (const QString& text : {QString("张'三\"~t中心"), QString()}) {
        biaoti.setbiaoti(text);
        EXPECT_EQ(attribute("t_1.text"), text);
        EXPECT_EQ(attribute("t_2.text"), text);
    }
    biaoti.set_size(2400, 156);
    // Shows too that the background has no pixel below grey 80 here, so that dark_strokes()
    // measures the caption and not the banner behind it.
    EXPECT_EQ(dark_strokes(screen()).left, -1) << "an empty caption shows the background alone";
}

} // namespace
