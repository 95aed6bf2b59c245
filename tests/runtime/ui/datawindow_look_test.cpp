// What a data window looks like: its titles stay at the top while the rows scroll, rows take the
// stripes of their expression, a selected row shows in the one highlight, the summary follows the last row,
// and text typed in a cell stands where the painted text stood.

#include "tests/runtime/ui/datawindow_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>

namespace vx::test {

namespace {

using datawindow_look = datawindow_test;

/// The viewport of a list as it is on screen.
QImage rows_of(const QString& list)
{
    return find<QAbstractScrollArea>(list)->viewport()->grab().toImage();
}

/// The box around the dark pixels of an area, in the area's coordinates.
QRect ink_of(const QImage& seen, QRect area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(seen.pixel(x, y)) < 128)
                ink |= QRect(x - area.left(), y - area.top(), 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST_F(datawindow_look, typed_text_stands_where_the_painted_text_stood)
{
    struct cell_case {
        const char* what;
        const char* control;
        const char* column;
        const char* shown;
        const char* modify; ///< "" for none
        QRect cell;         ///< where its text is painted, in pixels of the viewport
    };
    const cell_case cases[] = {
        {"a code in a list", "lines", "收费代码", "101", "", {2, 20, 80, 17}},
        {"right-aligned", "lines", "收费代码", "101", "收费代码.alignment='1'", {2, 20, 80, 17}},
        {"a date-time filling its cell",
         "lines",
         "项目名称",
         "2024-01-31 08:30:00",
         "项目名称.tabsequence='5' 项目名称.width='155'",
         {84, 20, 152, 17}}, // 数量 stands beyond
        {"Chinese in a framed field", "form", "名称", "体检中心", "名称.x='384'", {84, 4, 131, 19}},
    };
    desk_window& shown = open_desk();
    ASSERT_EQ(shown.lines.retrieve({"00000001"}), 2);
    for (const cell_case& given : cases) {
        SCOPED_TRACE(given.what);
        probe& edited = given.control == QString("lines") ? shown.lines : shown.form;
        EXPECT_EQ(edited.modify(QString::fromUtf8(given.modify)), "");
        ASSERT_EQ(edited.set_item(1, QString::fromUtf8(given.column), value(QString::fromUtf8(given.shown))),
                  1);
        shown.other.set_focus();
        const QImage painted = rows_of(given.control);
        const QRect text = ink_of(painted, given.cell);
        ASSERT_FALSE(text.isEmpty());
        edited.set_focus();
        ASSERT_EQ(edited.set_column(QString::fromUtf8(given.column)), 1);
        press(Qt::Key_End); // no selection; the cursor stands after the text
        const QImage typed = rows_of(given.control);
        // The whole text shows, pixel for pixel, left of the cursor.
        const QRect compared = text.translated(given.cell.topLeft()).adjusted(0, 0, -1, 0);
        EXPECT_EQ(typed.copy(compared), painted.copy(compared));
    }
}

TEST_F(datawindow_look, titles_stay_and_rows_are_striped_and_highlighted_alike_when_selected)
{
    probe& list = open_desk().list;
    ASSERT_TRUE(list.set_dataobject(u"dwt_numbers"));
    ASSERT_EQ(list.retrieve(), 100000);
    list.select_row(3, true);
    const QColor title(128, 0, 128);
    const QColor even(250, 200, 120);
    const QColor highlight(0, 0, 128);
    // A point of each row left of its text, in the cell of the row's label.
    const auto row_at = [](int shown) { return QPoint(4, 20 + (shown - 1) * 18 + 2); };
    QImage seen = rows_of("list");
    EXPECT_EQ(seen.pixelColor(50, 2), title);
    EXPECT_EQ(seen.pixelColor(row_at(1)), QColor(Qt::white));
    EXPECT_EQ(seen.pixelColor(row_at(2)), even);
    EXPECT_EQ(seen.pixelColor(row_at(3)), highlight) << "an odd row";
    EXPECT_EQ(seen.pixelColor(row_at(4)), even);

    list.select_row(0, false);
    list.select_row(1000, true);
    EXPECT_EQ(list.scroll_to_row(1000), 1000);
    const int first = list.first_row_on_page();
    seen = rows_of("list");
    EXPECT_EQ(seen.pixelColor(50, 2), title) << "the titles stay at the top";
    EXPECT_EQ(seen.pixelColor(row_at(1000 - first + 1)), highlight) << "an even row";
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
