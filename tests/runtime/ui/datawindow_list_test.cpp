// Lists: a hundred thousand rows of which only those in view are painted, scrolling by row and by
// page, clicks on titles and rows, the keyboard in a list without editable cells and Enter and Tab
// in one with them.

#include "tests/runtime/ui/datawindow_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <set>

namespace vx::test {

namespace {

using datawindow_list = datawindow_test;

/// A paint device that keeps the texts drawn on it and draws nothing.
class text_recorder : public QPaintDevice {
public:
    explicit text_recorder(QSize size) : size_(size) {}

    // QPainter asks a const device for a non-const engine, which is why engine_ is mutable. The
    // same engine serves the whole life of the device, so texts() gathers whatever was drawn since
    // construction.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric asked) const override
    {
        switch (asked) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale to get a fractional ratio, so the bare
            // scale stands for a ratio of 1, in agreement with the case above.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(asked);
        }
    }

private:
    class engine : public QPaintEngine {
    public:
        // With every feature claimed, QPainter has no reason to replace a drawing call by an
        // emulation of its own, and a text reaches drawTextItem() as text.
        engine() : QPaintEngine(AllFeatures) {}
        QStringList texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The base class brings lines, rectangles and the like down to paths and polygons, so
        // these empty bodies, with drawPixmap(), drop what is not text.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
    };

    QSize size_;
    mutable engine engine_;
};

/// The rows whose label ("行" and the row number) a paint of the list drew.
std::set<int> painted_rows(QWidget& list)
{
    text_recorder device(list.size());
    list.render(&device);
    std::set<int> rows;
    // Anchored at both ends, the pattern takes "行12" and passes over the titles, the button and
    // the bare numbers of the column beside the label. The set filled from it is sorted and free
    // of duplicates, so its last element is the highest row painted.
    static const QRegularExpression label("^行(\\d+)$");
    for (const QString& text : device.texts()) {
        if (const auto found = label.match(text); found.hasMatch())
            rows.insert(found.captured(1).toInt());
    }
    return rows;
}

/// Where a list shows its rows, which the mouse clicks.
QWidget& rows_of(QWidget& list)
{
    // This is the object name that Qt gives the viewport of a scroll area. The result is
    // dereferenced at once, so the argument must be such an area or contain one. Clicks on it are
    // in viewport coordinates, with the header starting at y = 0.
    return *list.findChild<QWidget*>("qt_scrollarea_viewport");
}

} // namespace

TEST_F(datawindow_list, a_hundred_thousand_rows_paint_only_those_in_view)
{
    probe& list = open_desk().list;
    ASSERT_TRUE(list.set_dataobject(u"dwt_numbers"));
    ASSERT_EQ(list.retrieve(), 100000);
    EXPECT_EQ(list.take("retrieveend|rowfocuschanged"),
              (QStringList{"rowfocuschanged 1", "retrieveend 100000"}));
    QWidget& shown = *find("list");
    // 246 pixels inside the frame, less 20 of header and 24 of footer: 11 rows whole and the 12th in part.
    const int in_view = list.last_row_on_page();
    EXPECT_EQ(in_view, 11);

    std::set<int> expected;
    // The 202 pixels left for rows hold 11 * 18 = 198 and 4 pixels of one more, so the loop runs
    // one past in_view and expects rows 1 to 12.
    for (int row = 1; row <= in_view + 1; ++row)
        expected.insert(row);
    EXPECT_EQ(painted_rows(shown), expected);

    // Scrolling down to a row brings it in as the last whole one: with 11 in view the first is
    // 50000 - 11 + 1 = 49990, and the paint adds row 50001, cut at the bottom.
    EXPECT_EQ(list.scroll_to_row(50000), 50000);
    EXPECT_EQ(list.last_row_on_page(), 50000);
    EXPECT_EQ(list.first_row_on_page(), 50000 - in_view + 1);
    expected.clear();
    for (int row = 50000 - in_view + 1; row <= 50001; ++row)
        expected.insert(row);
    EXPECT_EQ(painted_rows(shown), expected);
    EXPECT_EQ(list.describe(u"DataWindow.FirstRowOnPage"), QString::number(50000 - in_view + 1));

    EXPECT_EQ(list.scroll_to_row(100000), 100000);
    EXPECT_EQ(list.last_row_on_page(), 100000);
    EXPECT_EQ(*painted_rows(shown).rbegin(), 100000);
}

TEST_F(datawindow_list, a_button_in_the_footer_stays_at_the_bottom_and_is_clicked)
{
    probe& list = open_desk().list;
    ASSERT_TRUE(list.set_dataobject(u"dwt_numbers"));
    ASSERT_EQ(list.retrieve(), 100000);
    list.log.clear();
    QWidget& shown = rows_of(*find("list"));
    // The footer is 24 pixels high, so 12 up from the bottom is its middle, and x = 40 lies within
    // the button, which spans 2 to 82. The expected log also shows the order, clicked before
    // buttonclicked, and that the current row does not change.
    QTest::mouseClick(&shown, Qt::LeftButton, {}, QPoint(40, shown.height() - 12));
    EXPECT_EQ(list.take("clicked|buttonclicked|rowfocuschanged"),
              (QStringList{"clicked 0 b_2 footer", "buttonclicked 0 b_2"}));
    EXPECT_EQ(list.last_row_on_page(), 11) << "the footer takes the room of a row";
}

TEST_F(datawindow_list, scrolling_by_row_and_page_moves_the_current_row)
{
    probe& list = open_desk().list;
    ASSERT_TRUE(list.set_dataobject(u"dwt_numbers"));
    ASSERT_EQ(list.retrieve(), 100000);
    const int page = list.last_row_on_page();
    list.log.clear();
    // With 11 rows to a page the steps go to rows 12, 23, 12, 13 and 12. Each call answers the row
    // it reached, and each move raises rowfocuschanged once.
    EXPECT_EQ(list.scroll_next_page(), page + 1);
    EXPECT_EQ(list.get_row(), page + 1);
    EXPECT_EQ(list.first_row_on_page(), page + 1);
    EXPECT_EQ(list.scroll_next_page(), 2 * page + 1);
    EXPECT_EQ(list.scroll_prior_page(), page + 1);
    EXPECT_EQ(list.scroll_next_row(), page + 2);
    EXPECT_EQ(list.scroll_prior_row(), page + 1);
    EXPECT_EQ(list.take("rowfocuschanged"),
              (QStringList{QStringLiteral("rowfocuschanged %1").arg(page + 1),
                           QStringLiteral("rowfocuschanged %1").arg(2 * page + 1),
                           QStringLiteral("rowfocuschanged %1").arg(page + 1),
                           QStringLiteral("rowfocuschanged %1").arg(page + 2),
                           QStringLiteral("rowfocuschanged %1").arg(page + 1)}));

    // The scroll bar scrolls the rows without moving the current row.
    auto* area = find<QAbstractScrollArea>("list");
    ASSERT_NE(area, nullptr);
    // The bar counts from 0 and the rows from 1, so the value 99 puts row 100 at the top.
    area->verticalScrollBar()->setValue(99);
    EXPECT_EQ(list.first_row_on_page(), 100);
    EXPECT_EQ(list.get_row(), page + 1);
    EXPECT_EQ(list.take("scrollvertical"), QStringList{"scrollvertical 100"});

    // A handler that refuses the change of row keeps the row where it is.
    list.rowfocuschanging_answer = 1;
    EXPECT_EQ(list.scroll_to_row(5), -1);
    EXPECT_EQ(list.get_row(), page + 1);
    EXPECT_EQ(list.take("rowfocuschanging|rowfocuschanged"),
              QStringList{QStringLiteral("rowfocuschanging %1 5").arg(page + 1)});
}

TEST_F(datawindow_list, a_title_click_has_row_0_and_the_title_and_a_row_click_makes_it_current)
{
    probe& list = open_desk().list;
    ASSERT_EQ(list.retrieve(), 4);
    QWidget& shown = *find("list");
    list.log.clear();
    QTest::mouseClick(&rows_of(shown), Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(list.take("clicked|rowfocuschanged"), QStringList{"clicked 0 项目名称_t header"});

    // Row 3 lies from 20 + 2 * 18 down.
    QTest::mouseClick(&rows_of(shown), Qt::LeftButton, {}, QPoint(150, 20 + 2 * 18 + 9));
    EXPECT_EQ(list.take("clicked|rowfocuschanged"),
              (QStringList{"clicked 3 项目名称 detail", "rowfocuschanged 3"}));
    EXPECT_EQ(list.get_row(), 3);
    EXPECT_EQ(focused_control(), "list");

    QTest::mouseClick(&rows_of(shown), Qt::LeftButton, {}, QPoint(20, 20 + 9));
    QTest::mouseDClick(&rows_of(shown), Qt::LeftButton, {}, QPoint(20, 20 + 9));
    EXPECT_EQ(list.take("clicked|doubleclicked|rowfocuschanged"),
              (QStringList{"clicked 1 收费代码 detail", "rowfocuschanged 1", "doubleclicked 1 收费代码"}));

    // Below the last row there is no row.
    QTest::mouseClick(&rows_of(shown), Qt::LeftButton, {}, QPoint(150, 20 + 6 * 18));
    // Four rows of 18 pixels end at y = 92 and the click is at 128. It is reported with row 0 and
    // the name datawindow in place of a column, and row 1 stays current without an event.
    EXPECT_EQ(list.take("clicked|rowfocuschanged"), QStringList{"clicked 0 datawindow detail"});
}

TEST_F(datawindow_list, arrows_and_pages_move_through_a_list_that_takes_no_input)
{
    probe& list = open_desk().list;
    ASSERT_EQ(list.retrieve(), 4);
    // Row 0 addresses all rows, so the handler first clears the selection and then marks the new
    // row; without the first call row 2 would still be selected after the second Down. It is set
    // after the retrieve and thus sees only the moves made by keys.
    list.on_rowfocuschanged = [&](int row) {
        list.select_row(0, false);
        list.select_row(row, true);
    };
    list.set_focus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(list.get_row(), 3);
    EXPECT_TRUE(list.is_selected(3));
    EXPECT_FALSE(list.is_selected(2));
    press(Qt::Key_Up);
    EXPECT_EQ(list.get_row(), 2);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(list.get_row(), 4);
    press(Qt::Key_Home);
    EXPECT_EQ(list.get_row(), 1);
    EXPECT_EQ(list.get_column(), 0) << "no column of the price list takes input";
}

TEST_F(datawindow_list, tab_and_enter_in_the_item_lines)
{
    probe& lines = open_desk().lines;
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    lines.set_focus();
    EXPECT_EQ(lines.get_column_name(), "收费代码");
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.get_column_name(), "数量");
    // The price is protected: after the quantity Tab goes on to the next line's code.
    press(Qt::Key_Tab);
    EXPECT_EQ(lines.get_row(), 2);
    EXPECT_EQ(lines.get_column_name(), "收费代码");
    EXPECT_EQ(edited_text(), "201");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(lines.get_row(), 1);
    EXPECT_EQ(lines.get_column_name(), "数量");

    // By default Enter goes down the column; where keydown makes it, it moves on as Tab does.
    type("5");
    press(Qt::Key_Return);
    EXPECT_EQ(lines.get_row(), 2);
    EXPECT_EQ(lines.get_column_name(), "数量");
    EXPECT_EQ(lines.get_item(1, u"数量"), value(5));
    lines.enter_as_tab = true;
    press(Qt::Key_Return);
    EXPECT_EQ(focused_control(), "other") << "after the last cell Enter leaves the lines as Tab does";
}

} // namespace vx::test
