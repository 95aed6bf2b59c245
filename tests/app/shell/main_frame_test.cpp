// The main frame after the sign-in: its layout, the function list of the operator's right, the
// backup whenever it closes, and a run-time error that closes it.

#include "app/common/globals.h"
#include "app/shell/vennox.h"
#include "app/shell/win_main.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/dispatch.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

namespace {

using namespace vx::test;

/// The main frame, counting how often it is asked to draw its wallpaper.
class counting_frame : public win_main {
public:
    void paint(long hdc) override
    {
        win_main::paint(hdc);
        ++paints;
    }
    int paints = 0;
};

class main_frame : public books_fixture {
protected:
    win_main& open_as(const QString& right)
    {
        danweimingcheng = "仁和体检中心";
        shoufeirenyuan = "管理员";
        renyuanbianhao = "01";
        quanxian = right;
        frame = static_cast<counting_frame*>(
            vx::open_made(std::make_unique<counting_frame>(), typeid(win_main), nullptr, nullptr, {}));
        EXPECT_NE(frame, nullptr);
        take_keyboard(*frame);
        return *frame;
    }
    /// Clicks the function list's row `row`, as shown.
    void click_function(int row)
    {
        QWidget* list = find("gongneng");
        ASSERT_NE(list, nullptr);
        // The rows stand below the page button, 148 units each; 4 units are a pixel down.
        const QPoint at(list->width() / 2, (104 + (row - 1) * 148 + 74) / 4);
        QWidget* target = list->childAt(at) ? list->childAt(at) : list;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, at));
    }
    /// Whether row `row` shows the red row-focus mark left of its name.
    bool marked(int row)
    {
        QWidget* list = find("gongneng");
        const QImage shown = list->grab().toImage();
        // The mark lies left of the names, which start 133 units (29 pixels) in.
        const int top = (104 + (row - 1) * 148) / 4;
        for (int y = top; y < top + 148 / 4; ++y)
            for (int x = 0; x < 28; ++x)
                if (shown.pixelColor(x, y) == QColor(255, 0, 0))
                    return true;
        return false;
    }
    /// Whether the sheet of that class is layered: it fills the client area.
    static bool fills_the_client_area(const char* sheet)
    {
        QWidget* inner = find(sheet);
        while (inner && !qobject_cast<QMdiSubWindow*>(inner))
            inner = inner->parentWidget();
        auto* shown = qobject_cast<QMdiSubWindow*>(inner);
        return shown && shown->geometry() == shown->mdiArea()->viewport()->rect();
    }
    QStringList shown_functions()
    {
        QStringList names;
        for (int row = 1; row <= frame->gongneng.row_count(); ++row)
            names << frame->gongneng.get_item(row, u"xiangmu").text();
        return names;
    }
    void expect_backup_question(int answer)
    {
        expect_box("提示", "您确认要备份2026年12月29日Brannock系统的数据吗?", answer);
    }

    counting_frame* frame = nullptr;
};

TEST_F(main_frame, lays_out_banner_list_status_bar_and_client_area)
{
    win_main& shown = open_as(right::administrator);
    shown.resize(0, 4000, 2500);
    const auto place = [](const vx::control& c) { return vx::rect{c.x(), c.y(), c.width(), c.height()}; };
    EXPECT_EQ(place(shown.biaoti), (vx::rect{0, 0, 4000, 156}));
    EXPECT_EQ(place(shown.gongneng), (vx::rect{0, 156, 571, 2248}));
    EXPECT_EQ(place(shown.zhuangtai), (vx::rect{0, 2404, 4000, 96}));
    EXPECT_EQ(place(shown.mdi_1), (vx::rect{571, 156, 3429, 2248}));
    EXPECT_EQ(shown.biaoti.describe(u"t_1.text"), "仁和体检中心Brannock管理系统");
    EXPECT_EQ(shown.zhuangtai.describe(u"tishi.text"), "打印到: " + vx::default_destination().describe());
}

TEST_F(main_frame, the_status_bar_fills_the_foot_of_the_client_area_at_any_size)
{
    open_as(right::administrator);
    QWidget* client = find("win_main");
    ASSERT_NE(client, nullptr);
    for (const QSize size : {QSize(882, 702), QSize(1001, 603), QSize(1000, 601), QSize(641, 483)}) {
        client->resize(size);
        QCoreApplication::processEvents();
        QWidget* bar = find("zhuangtai");
        ASSERT_NE(bar, nullptr);
        const QRect placed(bar->mapTo(client, QPoint()), bar->size());
        EXPECT_EQ(placed, QRect(0, size.height() - 24, size.width(), 24))
            << size.width() << "x" << size.height();
    }
}

TEST_F(main_frame, a_cashier_sees_no_master_data_and_the_separator_opens_nothing)
{
    open_as(right::cashier);
    EXPECT_EQ(shown_functions(), (QStringList{"前台收费", "收费情况", "每日结帐", "每月结帐", "每年结帐",
                                              "========", "修改口令", "退出系统"}));
    EXPECT_TRUE(marked(1));
    click_function(6);
    EXPECT_EQ(vx::open_windows().size(), 1U);
    EXPECT_TRUE(marked(6)) << "the current row shows the row-focus mark";
    EXPECT_FALSE(marked(1));
}

// A function whose window is open already brings it to the front: its opening, which finds no book
// of invoice numbers here, does not run again.
TEST_F(main_frame, opens_each_function_sheet_once_and_brings_it_back_to_the_front)
{
    open_as(right::cashier);
    expect_box("错误", "当前没有可以使用的发票数据,请检查是否有发票记录!");
    click_function(1);
    vx::window* charging = vx::find_window("win_menzhenshoufei");
    ASSERT_NE(charging, nullptr);
    EXPECT_EQ(charging->type(), vx::window_type::sheet);
    EXPECT_EQ(charging->parent_window(), frame);
    EXPECT_TRUE(fills_the_client_area("win_menzhenshoufei"));
    click_function(2);
    ASSERT_NE(vx::find_window("win_shoufeiqingkuang"), nullptr);
    EXPECT_EQ(vx::active_window(), vx::find_window("win_shoufeiqingkuang"));
    EXPECT_TRUE(fills_the_client_area("win_shoufeiqingkuang"));

    click_function(1);
    EXPECT_EQ(vx::active_window(), charging);
    EXPECT_TRUE(fills_the_client_area("win_menzhenshoufei")) << "it comes back as it was opened";
    EXPECT_EQ(vx::open_windows().size(), 3U);
    EXPECT_EQ(frame->paints, 0) << "a sheet does not repaint the wallpaper from the list";
    expect_backup_question(2);
    vx::close_window(*frame);
    EXPECT_TRUE(vx::open_windows().empty());
}

TEST_F(main_frame, opens_the_master_data_and_backs_up_when_it_is_left)
{
    open_as(right::administrator);
    EXPECT_EQ(shown_functions().size(), 12);
    click_function(7);
    EXPECT_NE(vx::find_window("win_fapiaolingqujilu"), nullptr) << "the register stands beside the frame";
    expect_window("win_keshixinxi", [](vx::window& departments) { vx::close_window(departments); });
    click_function(9);
    take_keyboard(*frame);

    expect_backup_question(1);
    expect_box("提示", "Brannock管理系统数据库备份成功!");
    click_function(12);
    EXPECT_TRUE(vx::open_windows().empty()) << "the frame and the register beside it have closed";
    vx::transaction backup;
    EXPECT_TRUE(backup.connect_to_file(QDir::current().absoluteFilePath("202612290900/database.db")));
}

TEST_F(main_frame, a_backup_that_fails_says_so_and_the_frame_closes_all_the_same)
{
    open_as(right::cashier);
    // A file stands where the minute's backup folder would be made.
    QFile in_the_way("202612290900");
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.close();
    expect_backup_question(1);
    expect_box("错误", "您在备份Brannock管理系统数据库时出现错误!", [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        press(Qt::Key_Return);
    });
    click_function(8);
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_TRUE(QFileInfo("202612290900").isFile());
}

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

TEST_F(main_frame, a_run_time_error_rolls_back_says_so_and_closes_the_frame)
{
    open_as(right::administrator);
    vennox program;
    ASSERT_TRUE(vx::sqlca.execute("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('09', '未存')").ok());
    expect_box("错误", "Brannock系统出现不可遇见的错误,将退出收费系统!");
    expect_backup_question(2);
    EXPECT_FALSE(
        vx::dispatch([] { throw vx::runtime_fault(vx::fault_code::null_object, "no such object"); }));
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM 科室信息").to_integer(), 1);
    EXPECT_FALSE(QDir("202612290900").exists());
}

} // namespace
