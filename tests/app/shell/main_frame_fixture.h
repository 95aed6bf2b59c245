#pragma once

// The main frame opened as the sign-in leaves it, for an operator of either right, and worked with
// the mouse on its function list.

#include "app/common/globals.h"
#include "app/shell/win_main.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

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

/// Books with the main frame opened over them for an operator of a given right.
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
        QWidget* list = vx::test::find("gongneng");
        ASSERT_NE(list, nullptr);
        // The rows stand below the page button, 148 units each; 4 units are a pixel down.
        const QPoint at(list->width() / 2, (104 + (row - 1) * 148 + 74) / 4);
        QWidget* target = list->childAt(at) ? list->childAt(at) : list;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, at));
    }
    /// Whether row `row` shows the red row-focus mark left of its name.
    bool marked(int row)
    {
        QWidget* list = vx::test::find("gongneng");
        const QImage shown = list->grab().toImage();
        // The mark lies left of the names, which start 133 units (29 pixels) in.
        const int top = (104 + (row - 1) * 148) / 4;
        for (int y = top; y < top + 148 / 4; ++y)
            for (int x = 0; x < 28; ++x)
                if (shown.pixelColor(x, y) == QColor(255, 0, 0))
                    return true;
        return false;
    }
    /// The titles of the sheets that show in the client area.
    static QStringList shown_sheets()
    {
        QStringList shown;
        for (QWidget* each : QApplication::allWidgets())
            if (qobject_cast<QMdiSubWindow*>(each) && each->isVisible())
                shown << each->windowTitle();
        return shown;
    }
    /// Whether the sheet of that class is layered: it fills the client area.
    static bool fills_the_client_area(const char* sheet)
    {
        QWidget* inner = vx::test::find(sheet);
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
        vx::test::expect_box("提示", "您确认要备份2026年12月29日Brannock系统的数据吗?", answer);
    }
    /// Expects the backup's failure notice with the stop icon, and answers it with Enter.
    static void expect_backup_failure(const QString& text)
    {
        vx::test::expect_box("错误", text, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            vx::test::press(Qt::Key_Return);
        });
    }

    counting_frame* frame = nullptr;
};
