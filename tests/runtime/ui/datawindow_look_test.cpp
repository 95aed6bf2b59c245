// What a list looks like: its titles stay at the top while the rows scroll, rows take the stripes of
// their expression, a selected row shows inverted and the summary follows the last row.

#include "tests/runtime/ui/datawindow_fixture.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace vx::test {

namespace {

using datawindow_look = datawindow_test;

/// The viewport of a list as it is on screen.
QImage rows_of(const QString& list)
{
    return find<QAbstractScrollArea>(list)->viewport()->grab().toImage();
}

} // namespace

TEST_F(datawindow_look, titles_stay_and_rows_are_striped_and_inverted_when_selected)
{
    probe& list = open_desk().list;
    ASSERT_TRUE(list.set_dataobject(u"dwt_numbers"));
    ASSERT_EQ(list.retrieve(), 100000);
    list.select_row(3, true);
    const QColor title(128, 0, 128);
    const QColor even(250, 200, 120);
    const QColor inverted(255 - 250, 255 - 200, 255 - 120);
    // A point of each row left of its text, in the cell of the row's label.
    const auto row_at = [](int shown) { return QPoint(4, 20 + (shown - 1) * 18 + 2); };
    QImage seen = rows_of("list");
    EXPECT_EQ(seen.pixelColor(50, 2), title);
    EXPECT_EQ(seen.pixelColor(row_at(1)), QColor(Qt::white));
    EXPECT_EQ(seen.pixelColor(row_at(2)), even);
    EXPECT_EQ(seen.pixelColor(row_at(3)), QColor(Qt::black)) << "white inverted";
    EXPECT_EQ(seen.pixelColor(row_at(4)), even);

    list.select_row(0, false);
    list.select_row(1000, true);
    EXPECT_EQ(list.scroll_to_row(1000), 1000);
    const int first = list.first_row_on_page();
    seen = rows_of("list");
    EXPECT_EQ(seen.pixelColor(50, 2), title) << "the titles stay at the top";
    EXPECT_EQ(seen.pixelColor(row_at(1000 - first + 1)), inverted);
    EXPECT_EQ(seen.pixelColor(row_at(999 - first + 1)), QColor(Qt::white));
}

TEST_F(datawindow_look, the_summary_follows_the_last_row)
{
    probe& lines = open_desk().lines;
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    EXPECT_EQ(lines.describe(u"Evaluate('sum(数量 * 价格 for all)', 0)"), "72.5");
    const QImage seen = rows_of("lines");
    // The total stands right-aligned in the row below the second line, dark on white.
    const QRect total(384, 20 + 2 * 18, 80, 18);
    int ink = 0;
    for (int x = total.left(); x < total.right(); ++x) {
        for (int y = total.top(); y < total.bottom(); ++y)
            ink += qGray(seen.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 20);
}

} // namespace vx::test
