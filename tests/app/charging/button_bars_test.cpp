/*
 * Opens a small window around each of three button bars and checks what every listed button
 * raises, where it stands and which picture it names. Each test picks a bar type and a size and
 * hands a table of expected buttons to one shared routine. That routine opens the window, works
 * each button by mouse and by access key, and reads the codes back from a list that the bar's
 * callback fills.
 */
#include "app/charging/uo_kapiaobutton.h"
#include "app/charging/uo_shoufeimingxibutton.h"
#include "app/common/desk.h"
#include "app/masterdata/uo_fapiaolingqujilubutton.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

// At namespace scope because the bar's callback captures nothing, and shared by all the windows
// here, so it has to be emptied before each button is tried.
QStringList raised;

// A window holding one bar at the size given, noting each code that reaches its dispatcher.
template <class Bar, int bar_width, int bar_height>
class bar_window : public window {
public:
    bar_window() : window({.type = window_type::main, .place = {0, 0, 4000, 1000}}) {}
    void open() override
    {
        window::open();
        bar.set_size(bar_width, bar_height);
    }

    Bar bar{*this, "bar", [](const QString& code) { raised << code; }};
};

struct placed_button {
    const char* name;
    char letter;
    rect at;
    const char* picture;
};

template <class Window>
void expect_buttons(std::initializer_list<placed_button> buttons)
{
    auto* shown = open_window<Window>();
    // A failed ASSERT returns from the function it stands in, so this helper has to return void.
    ASSERT_NE(shown, nullptr);
    test::wait_until_active(*shown);
    for (const placed_button& b : buttons) {
        raised.clear();
        test::click(test::find(b.name));
        test::press_access_key(b.letter);
        // The click and the access key must each raise the button's letter once, so pb_1 of the
        // charging bar leaves exactly T, T.
        EXPECT_EQ(raised, QStringList(2, QString(QChar(b.letter)))) << b.name;
        // Looked up by name, so the table need not follow the order of the bar's indexes.
        for (std::size_t index = 0; index < shown->bar.button_count(); ++index) {
            if (shown->bar.button(index).name() == b.name) {
                EXPECT_EQ(shown->bar.button(index).geometry(), b.at) << b.name;
                EXPECT_EQ(shown->bar.button(index).picture_name(),
                          QString("D:\\vennox\\PICTURE\\") + b.picture)
                    << b.name;
            }
        }
    }
    close_window(*shown);
}

TEST(button_bars, charging_bar_stands_in_one_column_from_recall_to_exit)
{
    using charging = bar_window<uo_kapiaobutton, 411, 648>;
    // The height is shared evenly: 648 / 6 = 108, so the tops run 0, 108, 216 and on to 540.
    expect_buttons<charging>({
        {"pb_1", 'T', {0, 0, 411, 108}, "Htidan.gif"},
        {"pb_2", 'Z', {0, 108, 411, 108}, "Hjiaoban.gif"},
        {"pb_3", 'S', {0, 216, 411, 108}, "hjinE.gif"},
        {"pb_4", 'C', {0, 324, 411, 108}, "hdayinshezhi.gif"},
        {"pb_5", 'H', {0, 432, 411, 108}, "hpici.GIF"},
        {"pb_6", 'Q', {0, 540, 411, 108}, "htuichu.gif"},
    });
}

TEST(button_bars, browser_bar_stands_in_one_row_from_list_to_exit)
{
    using browser = bar_window<uo_shoufeimingxibutton, 2776, 108>;
    // The width is shared evenly: 2776 / 8 = 347, so the last button starts at 7 × 347 = 2429.
    expect_buttons<browser>({
        {"pb_1", 'C', {0, 0, 347, 108}, "hwanglaiduizhang.gif"},
        {"pb_2", 'T', {347, 0, 347, 108}, "Htidan.gif"},
        {"pb_3", 'B', {694, 0, 347, 108}, "hSHOUYE.gif"},
        {"pb_4", 'U', {1041, 0, 347, 108}, "hshangfan.gif"},
        {"pb_5", 'D', {1388, 0, 347, 108}, "hxiafan.gif"},
        {"pb_6", 'E', {1735, 0, 347, 108}, "hMOYE.gif"},
        {"pb_7", 'P', {2082, 0, 347, 108}, "hdayinshezhi.gif"},
        {"pb_8", 'Q', {2429, 0, 347, 108}, "htuichu.gif"},
    });
}

TEST(button_bars, register_bar_shares_its_width_among_seven_buttons_with_exit_last)
{
    using books = bar_window<uo_fapiaolingqujilubutton, 2894, 160>;
    // These buttons keep 347 by 108 and the spare room goes between them: each starts 413 after
    // the one before, 66 of it gap, from 34 to 34 + 6 × 413 = 2512. The top is (160 - 108) / 2 =
    // 26. pb_5 stands last, after pb_7.
    expect_buttons<books>({
        {"pb_1", 'Z', {34, 26, 347, 108}, "Hzengjia.gif"},
        {"pb_2", 'S', {447, 26, 347, 108}, "hshanchu.gif"},
        {"pb_3", 'B', {860, 26, 347, 108}, "hbaocun.gif"},
        {"pb_4", 'X', {1273, 26, 347, 108}, "hshuaxin.gif"},
        {"pb_6", 'U', {1686, 26, 347, 108}, "hshangfan.gif"},
        {"pb_7", 'D', {2099, 26, 347, 108}, "hxiafan.gif"},
        {"pb_5", 'T', {2512, 26, 347, 108}, "htuichu.gif"},
    });
}

} // namespace
} // namespace desk
