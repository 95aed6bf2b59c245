// The print preview shows the settlement report's real pages, pages and zooms through them and keeps
// its strip up to date.

#include "runtime/ui/window_registry.h"
#include "tests/printing/preview_books.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using preview = preview_books;

// Reads the strip's label and not the report, so the tests also notice a strip that does not
// follow a page change.
QString shown_page(qor_printpanel& panel)
{
    return panel.stat.dangqianye.text();
}

TEST_F(preview, the_panel_fills_its_window_with_buttons_report_and_strip)
{
    qor_win_print& window = open_preview();
    qor_printpanel& panel = window.printpanel();
    EXPECT_EQ((vx::rect{panel.x(), panel.y(), panel.width(), panel.height()}),
              (vx::rect{0, 0, window.client_size().width, window.client_size().height}));
    EXPECT_EQ(panel.stat.xinxi.text(), "");
    EXPECT_EQ(panel.stat.dangqianye.text(), "");
    EXPECT_EQ(panel.stat.yeshu.text(), "");
    EXPECT_EQ(panel.parentwin, &window);
    // Without a report the preview shows no paper and prints nothing, and says so.
    auto* view = vx::test::find<QAbstractScrollArea>("printdw");
    const QImage empty = view->viewport()->grab().toImage();
    // The centre, where paper would lie, has the colour of the corner, and that colour is not
    // white.
    EXPECT_EQ(empty.pixelColor(empty.rect().center()), empty.pixelColor(20, 20));
    EXPECT_NE(empty.pixelColor(20, 20), QColor(Qt::white));
    // Both boxes are announced before the click because they open while it is being handled: first
    // the question, answered with Yes, then the error.
    vx::test::expect_box("提示", "请准备好您的打印机,是否继续?", 1);
    vx::test::expect_box("错误", "没有数据对象, 无从打印", 1);
    vx::test::click(vx::test::find("pb_1"));
    EXPECT_EQ(panel.stat.xinxi.text(), "没有数据对象, 无从打印");

    // At the preferred size every column is as wide as its button.
    size_client(window, {3470, 884});
    // Listed as they stand from left to right, which is not the order of their numbers. Ten
    // columns of 347 make the 3470 asked for, and 108 + 680 + 96 make the height of 884.
    const std::vector<vx::control*> buttons{&panel.pb_1, &panel.pb_9, &panel.pb_2, &panel.pb_3, &panel.pb_4,
                                            &panel.pb_5, &panel.pb_7, &panel.pb_8, &panel.pb_6, &panel.pb_11};
    for (std::size_t column = 0; column < buttons.size(); ++column)
        EXPECT_EQ(buttons[column]->geometry(), (vx::rect{static_cast<int>(column) * 347, 0, 347, 108}));
    EXPECT_EQ(panel.printdw.geometry(), (vx::rect{0, 108, 3470, 680}));
    EXPECT_EQ(panel.stat.geometry(), (vx::rect{0, 788, 3470, 96}));
    // The message takes what the page texts leave; they keep the width they were made with.
    EXPECT_EQ(panel.stat.xinxi.geometry(), (vx::rect{0, 12, 2670, 72}));
    // The two page texts stand 400 apart but are 402 wide, so the first reaches 2 into the second
    // and the second ends 2 beyond the strip. The top is (96 - 72) / 2 = 12.
    EXPECT_EQ(panel.stat.dangqianye.geometry(), (vx::rect{2670, 12, 402, 72}));
    EXPECT_EQ(panel.stat.yeshu.geometry(), (vx::rect{3070, 12, 402, 72}));

    // Narrower than its buttons, only the columns shrink; lower, only the report.
    size_client(window, {1920, 500});
    // A column is now 1920 / 10 = 192 wide while the button keeps its 347 and is centred on it.
    // The third column runs from 384 to 576 with its middle at 480, and 480 - 173.5 = 306.5
    // becomes 306, so neighbouring buttons overlap.
    EXPECT_EQ(panel.pb_2.geometry(), (vx::rect{306, 0, 347, 108}));
    // The button row and the strip keep their heights, which leaves the report 500 - 108 - 96 =
    // 296.
    EXPECT_EQ(panel.printdw.geometry(), (vx::rect{0, 108, 1920, 296}));
    EXPECT_EQ(panel.stat.geometry(), (vx::rect{0, 404, 1920, 96}));
}

TEST_F(preview, a_settlement_report_shows_its_three_pages_as_they_print)
{
    qor_win_print& window = preview_of_the_day();
    qor_printpanel& panel = window.printpanel();
    EXPECT_EQ(panel.stat.xinxi.text(), "结帐报表");
    EXPECT_EQ(shown_page(panel), "当前页:1");
    EXPECT_EQ(panel.stat.yeshu.text(), "总页数:3");

    // The page is drawn: white paper with the report's text and rulings on it.
    auto* view = vx::test::find<QAbstractScrollArea>("printdw");
    const QImage shown = screenshot(*view, "print_preview");
    // The picture shows the whole window, so the viewport's rectangle, which is relative to the
    // view, is shifted by the view's place in the window.
    const QRect report = view->viewport()->geometry().translated(view->mapTo(view->window(), QPoint()));
    EXPECT_GT(dark_pixels(shown, report), 2000);
    // A point just below the top edge, above the drawn text, has to be paper; the empty preview
    // shows no white there.
    EXPECT_EQ(shown.pixelColor(report.center().x(), report.top() + 20), QColor(Qt::white));
}

TEST_F(preview, page_buttons_keys_and_the_scroll_bar_move_between_pages)
{
    qor_printpanel& panel = preview_of_the_day().printpanel();
    auto* view = vx::test::find<QAbstractScrollArea>("printdw");
    struct step {
        const char* what;
        std::function<void()> act;
        const char* page;
    };
    // The steps share one window, and each starts on the page that the step before it left. Moving
    // or removing one changes what the later ones must expect. The steps beyond either end have to
    // leave the page as it is.
    const std::vector<step> steps{
        {"next", [] { vx::test::click(vx::test::find("pb_4")); }, "当前页:2"},
        {"last", [] { vx::test::click(vx::test::find("pb_5")); }, "当前页:3"},
        {"next on the last", [] { vx::test::click(vx::test::find("pb_4")); }, "当前页:3"},
        {"previous", [] { vx::test::click(vx::test::find("pb_3")); }, "当前页:2"},
        {"first", [] { vx::test::click(vx::test::find("pb_2")); }, "当前页:1"},
        {"previous on the first", [] { vx::test::click(vx::test::find("pb_3")); }, "当前页:1"},
        {"Page Down",
         [&] {
             // The keys go to the widget with the focus. The End and Page Up steps rely on the
             // focus set here.
             view->setFocus();
             vx::test::press(Qt::Key_PageDown);
         },
         "当前页:2"},
        {"End", [] { vx::test::press(Qt::Key_End); }, "当前页:3"},
        {"Page Up", [] { vx::test::press(Qt::Key_PageUp); }, "当前页:2"},
        {"scroll bar to the top", [&] { view->verticalScrollBar()->setValue(0); }, "当前页:1"},
        {"scroll bar to the end",
         [&] { view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum()); }, "当前页:3"},
        {"wheel up",
         [&] {
             // Starts at the end of the report, where the scroll bar step left it. An angle of 120
             // is one notch of a wheel, and a hundred of them are meant to be more than the way to
             // the top, so the exact scroll distance of a notch does not matter.
             const QPoint middle = view->viewport()->rect().center();
             for (int turn = 0; turn < 100; ++turn) {
                 QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton,
                                   Qt::NoModifier, Qt::NoScrollPhase, false);
                 // sendEvent() returns once the event is handled, so the strip can be read
                 // straight after the loop.
                 QApplication::sendEvent(view->viewport(), &wheel);
             }
         },
         "当前页:1"},
    };
    for (const step& each : steps) {
        SCOPED_TRACE(each.what);
        each.act();
        EXPECT_EQ(shown_page(panel), each.page);
        EXPECT_EQ(panel.stat.yeshu.text(), "总页数:3");
    }
    // Asks the report itself: back on page 1 its first visible row is row 1, in agreement with the
    // strip.
    EXPECT_EQ(panel.printdw.describe(u"datawindow.firstrowonpage"), "1");
}

TEST_F(preview, zoom_steps_by_ten_and_a_zoom_of_zero_or_less_does_no_harm)
{
    qor_win_print& window = preview_of_the_day();
    qor_printpanel& panel = window.printpanel();
    auto* view = vx::test::find<QAbstractScrollArea>("printdw");
    // Scroll range plus visible height measures the full height of the pages, so it can be
    // compared before and after a zoom.
    const int full = view->verticalScrollBar()->maximum() + view->viewport()->height();
    vx::test::click(vx::test::find("pb_7"));
    EXPECT_EQ(panel.psize, 110);
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.preview.zoom"), "110");
    EXPECT_GT(view->verticalScrollBar()->maximum() + view->viewport()->height(), full);
    // From 110, ten clicks lead to 10 and three more to 0, -10 and -20. The panel's own number
    // goes on falling although the report does not take the last three.
    for (int click = 0; click < 13; ++click)
        vx::test::click(vx::test::find("pb_8"));
    EXPECT_EQ(panel.psize, -20);
    // The last zoom the report took stays: 10 percent.
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.preview.zoom"), "10");
    // Zoom changes only the view: the report keeps its three pages, and the click below shows that
    // paging still works at the smallest zoom.
    EXPECT_EQ(panel.printdw.page_count(), 3);
    screenshot(*view, "print_preview_zoomed_out");
    vx::test::click(vx::test::find("pb_4"));
    EXPECT_EQ(shown_page(panel), "当前页:2");
}

} // namespace
