// The wallpaper behind the sheets is drawn again when the windows over it ask: around the
// maintenance windows and after the sign-in's dialogs have done their work, and only then.

#include "tests/app/shell/main_frame_fixture.h"
#include "tests/support/keyboard.h"

#include <QCoreApplication>

#include <functional>

namespace {

using namespace vx::test;

// The maintenance windows stand over the wallpaper: it is drawn again once the register or the
// operators have opened beside the frame, once the items or the departments have closed, and after
// each move of the departments window; not for the password change.
TEST_F(main_frame, draws_its_wallpaper_again_around_the_maintenance_windows)
{
    open_as(right::administrator);
    struct function {
        int row;
        const char* window;
        bool modal;
        int paints; ///< with two moves of a modal window
    };
    for (const auto& [row, window, modal, paints] : {
             function{7, "win_fapiaolingqujilu", false, 1},
             function{8, "win_shoufeixiangmu", true, 1},
             function{9, "win_keshixinxi", true, 3},
             function{10, "win_caozuorenyuan", false, 1},
             function{11, "win_xiugaikouling", true, 0},
         }) {
        frame->paints = 0;
        if (modal)
            expect_window(window, [name = window](vx::window& opened) {
                for (const QPoint to : {QPoint(40, 30), QPoint(90, 70)}) {
                    find(name)->move(to);
                    QCoreApplication::processEvents();
                }
                vx::close_window(opened);
            });
        click_function(row);
        if (!modal) {
            ASSERT_NE(vx::find_window(window), nullptr) << window;
            vx::close_window(*vx::find_window(window));
        }
        EXPECT_EQ(frame->paints, paints) << window;
        take_keyboard(*frame);
    }
    expect_backup_question(2);
    vx::close_window(*frame);
}

// The sign-in's dialogs over the frame draw its wallpaper again once they have done what they were
// opened for: a grant, a saved password; a refusal or a change that was not saved draws nothing.
TEST_F(main_frame, draws_its_wallpaper_again_after_a_grant_or_a_saved_password_only)
{
    open_as(right::administrator);
    kouling = scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").text();
    struct dialog_case {
        const char* window;
        std::function<void(vx::window&)> work;
        int paints;
    };
    const auto sign = [](vx::window& shown, const QString& password) {
        type("01");
        press(Qt::Key_Return);
        type(password);
        if (password == administrator_password) {
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            return;
        }
        answer_box_of(shown, 'Q', "提示", "您输入的职员口令错误,请重新输入!");
        press_access_key('T');
    };
    const auto change = [](vx::window& shown, const QString& again, const QString& told) {
        type(administrator_password);
        press(Qt::Key_Tab);
        type("n-1");
        press(Qt::Key_Tab);
        type(again);
        answer_box_of(shown, 'Q', "提示", told);
        press_access_key('T');
    };
    for (const auto& [window, work, paints] : {
             dialog_case{"win_shouquan", [&](vx::window& shown) { sign(shown, "wrong"); }, 0},
             dialog_case{"win_shouquan", [&](vx::window& shown) { sign(shown, administrator_password); }, 1},
             dialog_case{
                 "win_xiugaikouling",
                 [&](vx::window& shown) { change(shown, "n-2", "您输入的新口令再核对是无效,请重新输入!"); },
                 0},
             dialog_case{"win_xiugaikouling",
                         [&](vx::window& shown) { change(shown, "n-1", "您的新口令已经修改成功!"); }, 1},
         }) {
        frame->paints = 0;
        expect_window(window, [&work](vx::window& shown) {
            take_keyboard(shown);
            work(shown);
        });
        vx::open_window(window);
        EXPECT_EQ(frame->paints, paints) << window;
        take_keyboard(*frame);
    }
    expect_backup_question(2);
    vx::close_window(*frame);
}

} // namespace
