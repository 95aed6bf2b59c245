// The preview prints the settlement report to PDFs in the copies and pages of its setup, takes its
// setup from the print-setup dialog, saves the rows and reports every print or save that fails.

#include "runtime/core/clock.h"
#include "runtime/ui/window_registry.h"
#include "tests/printing/preview_books.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/print_server.h"
#include "tests/support/small_disk.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QTest>

#include <functional>

namespace {

const QString ready = "请准备好您的打印机,是否继续?";

/// Waits until the keyboard works in the window of that widget. The test platform has no window
/// manager that gives the keyboard back to a window once a dialog over it has gone: the test does so.
void wait_for_keys_in(const QString& name)
{
    if (QWidget* shown = vx::test::find_widget(name); shown && !shown->window()->isActiveWindow())
        shown->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QWidget* shown = vx::test::find_widget(name);
        return shown && QApplication::activeWindow() == shown->window();
    })) << name.toStdString()
        << " has not the keyboard";
}

struct print_commands : preview_books {
    qor_win_print& window = preview_of_the_day();
    qor_printpanel& panel = window.printpanel();

    /// Opens the print setup from the preview with its access key and runs `act` in it.
    void set_up(const std::function<void()>& act)
    {
        wait_for_keys_in("printpanel");
        vx::test::expect_window("qor_win_printsetup", [&](vx::window&) {
            wait_for_keys_in("qor_win_printsetup");
            act();
        });
        vx::test::press_access_key('S');
    }
    /// Prints with a click after answering the question with Yes, also while the setup dialog that
    /// has just closed still has the platform's focus.
    void print()
    {
        vx::test::expect_box("提示", ready, 1);
        vx::test::click(vx::test::find("pb_1"));
    }
    /// The pages of each PDF printed.
    std::vector<int> printed_pages() const
    {
        std::vector<int> pages;
        for (const QString& file : printed_files(printouts))
            pages.push_back(pdf_info(file).pages);
        return pages;
    }
};

void type_into(const QString& field, const QString& text)
{
    vx::test::click(vx::test::find(field));
    vx::test::type(text);
}

void confirm()
{
    vx::test::press_access_key('O');
}

TEST_F(print_commands, a_print_before_any_setup_asks_and_prints_one_whole_copy)
{
    print();
    EXPECT_EQ(printed_pages(), std::vector<int>{3});
    EXPECT_EQ(panel.stat.xinxi.text(), "打印完毕!");
    const QString first_page = pdf_text(printed_files(printouts).front(), 1);
    EXPECT_TRUE(first_page.contains("2026年12月28日收入日结帐报表"));
    EXPECT_TRUE(first_page.contains("检查项目1"));
    EXPECT_TRUE(pdf_text(printed_files(printouts).front(), 3).contains("检查项目100"));

    // No prints nothing; the strip keeps what it read. Enter presses the print button too.
    wait_for_keys_in("printpanel");
    vx::test::expect_box("提示", ready, 2);
    vx::test::press_access_key('P');
    wait_for_keys_in("printpanel");
    vx::test::expect_box("提示", ready, 2);
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(printed_pages(), std::vector<int>{3});
}

TEST_F(print_commands, copies_of_the_listed_pages_print_as_whole_documents_after_one_question)
{
    set_up([] {
        vx::test::click(vx::test::find("rb_5"));
        type_into("sle_1", "2-3");
        type_into("fenshu", "3");
        confirm();
    });
    EXPECT_EQ(panel.psetup, (stru_printsetup{"2", "2", "0", "3", "2-3"}));
    print();
    EXPECT_EQ(printed_pages(), (std::vector<int>{2, 2, 2}));
    for (const QString& file : printed_files(printouts))
        EXPECT_TRUE(pdf_text(file, 1).contains(QString("检查项目%1\n").arg(items / 2)));
    EXPECT_EQ(panel.stat.xinxi.text(), "打印完毕!");
}

TEST_F(print_commands, copies_of_none_mean_one_copy_as_an_empty_field_does)
{
    for (const QString copies : {"0", "000"}) {
        SCOPED_TRACE(copies.toStdString());
        QDir(printouts).removeRecursively();
        set_up([&] {
            type_into("fenshu", copies);
            confirm();
        });
        EXPECT_EQ(panel.psetup.fuben.toInt(), 0);
        print();
        EXPECT_EQ(printed_pages(), std::vector<int>{3});
    }
}

TEST_F(print_commands, each_range_prints_its_pages_and_a_nonsense_list_prints_them_all)
{
    struct range {
        const char* button;
        QString list;
        int pages;
    };
    const std::vector<range> ranges{
        {"rb_3", "", 3},       {"rb_4", "", 1},  {"rb_5", "3", 1},   {"rb_5", "3-9", 1},
        {"rb_5", "abc,-7", 3}, {"rb_5", "0", 3}, {"rb_5", "9-2", 3},
    };
    vx::test::click(vx::test::find("pb_4"));
    for (const range& each : ranges) {
        SCOPED_TRACE((each.button + (" " + each.list)).toStdString());
        QDir(printouts).removeRecursively();
        set_up([&] {
            vx::test::click(vx::test::find(each.button));
            if (!each.list.isEmpty())
                type_into("sle_1", each.list);
            confirm();
        });
        print();
        EXPECT_EQ(printed_pages(), std::vector<int>{each.pages});
    }
    // The current page is the page in view.
    set_up([] {
        vx::test::click(vx::test::find("rb_4"));
        confirm();
    });
    QDir(printouts).removeRecursively();
    print();
    EXPECT_TRUE(pdf_text(printed_files(printouts).front(), 1).contains("检查项目50\n"));
}

TEST_F(print_commands, orientation_and_paper_take_effect_but_the_count_waits_for_a_retrieve)
{
    set_up([] {
        vx::test::click(vx::test::find("rb_2"));
        vx::test::find<QComboBox>("leixing")->setFocus();
        for (int paper = 0; paper < 9; ++paper)
            vx::test::press(Qt::Key_Down);
        confirm();
    });
    EXPECT_EQ(panel.psetup.zhizhang, "9");
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.orientation"), "1");
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.paper.size"), "9");
    EXPECT_EQ(panel.printdw.page_count(), 4);
    EXPECT_EQ(panel.stat.yeshu.text(), "总页数:3");
    screenshot(*vx::test::find("printdw"), "print_preview_landscape_a4");
    print();
    ASSERT_EQ(printed_pages(), std::vector<int>{4});
    const QSizeF paper = pdf_info(printed_files(printouts).front()).page_mm;
    EXPECT_NEAR(paper.width(), 297, 1);
    EXPECT_NEAR(paper.height(), 210, 1);

    // Every paper of the list prints on its own size, not on the A4 of a desk without a printer.
    for (int code = 1; code <= 41; ++code) {
        SCOPED_TRACE(code);
        ASSERT_EQ(panel.printdw.modify(
                      QString("datawindow.print.paper.size=%1 datawindow.print.orientation=2").arg(code)),
                  "");
        QDir(printouts).removeRecursively();
        ASSERT_TRUE(panel.printdw.print().ok);
        const QSizeF size = pdf_info(printed_files(printouts).front()).page_mm;
        EXPECT_TRUE(code == 9 || code == 10 || QSizeF(210, 297).toSize() != size.toSize());
    }
}

TEST_F(print_commands, a_setup_left_without_confirming_changes_nothing)
{
    set_up([] {
        vx::test::click(vx::test::find("rb_5"));
        type_into("sle_1", "2");
        confirm();
    });
    const stru_printsetup kept = panel.psetup;
    set_up([] {
        vx::test::click(vx::test::find("rb_3"));
        type_into("fenshu", "7");
        vx::test::press_access_key('Q');
    });
    EXPECT_EQ(panel.psetup, kept);
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.page.rangeinclude"), "2");

    // A list typed once stays in the record and goes with the range "all" again.
    set_up([] {
        vx::test::click(vx::test::find("rb_3"));
        confirm();
    });
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.page.rangeinclude"), "0");
    EXPECT_EQ(panel.printdw.describe(u"datawindow.print.page.range"), "2");
    print();
    EXPECT_EQ(printed_pages(), std::vector<int>{3});
}

TEST_F(print_commands, a_failed_print_is_reported_once_and_never_reads_done)
{
    QFile blocking(folder.filePath("blocked"));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    const QString nowhere = folder.filePath("blocked/printouts");
    panel.printdw.set_print_destination({.folder = nowhere});
    set_up([] {
        type_into("fenshu", "3");
        confirm();
    });
    const QString why = QString("无法建立打印文件夹%1!").arg(QDir(nowhere).absolutePath());
    vx::test::expect_box("提示", ready, 1);
    vx::test::expect_box("错误", why, 1);
    vx::test::click(vx::test::find("pb_1"));
    EXPECT_EQ(panel.stat.xinxi.text(), why);
}

// The print system's words for what kept the queue from printing reach the preview's status and box,
// and a job that the queue would hold is taken back.
TEST_F(print_commands, a_print_that_the_queue_cannot_take_is_reported_in_its_words)
{
    if (!vx::test::print_server::installed())
        GTEST_SKIP() << "no print server on this machine";
    vx::test::print_server server;
    ASSERT_TRUE(server.started()) << server.trouble().toStdString();
    panel.printdw.set_print_destination({.printer = server.queue});
    const struct {
        const char* change;
        std::function<bool(vx::test::print_server&)> make;
        QString why;
    } changes[] = {
        {"refuses jobs", &vx::test::print_server::reject_jobs, "打印机收费票据不接受打印任务!"},
        {"is paused", &vx::test::print_server::pause_queue, "打印机收费票据已暂停, 没有打印!"},
        {"holds its jobs", &vx::test::print_server::hold_jobs, "打印机收费票据没有打印这项任务, 已将它撤销!"},
        {"is deleted", &vx::test::print_server::delete_queue, "找不到打印机收费票据!"},
        {"has its server stopped", &vx::test::print_server::stop, "打印服务没有响应, 没有打印到收费票据!"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(c.make(server)) << server.trouble().toStdString();
        wait_for_keys_in("printpanel");
        vx::test::expect_box("提示", ready, 1);
        vx::test::expect_box("错误", c.why, 1);
        vx::test::click(vx::test::find("pb_1"));
        vx::test::expect_no_more_boxes();
        EXPECT_EQ(panel.stat.xinxi.text(), c.why);
        EXPECT_EQ(server.waiting_jobs(), 0) << "nothing comes out later on top of the print done again";
        ASSERT_TRUE(server.bring_back()) << server.trouble().toStdString();
    }
    EXPECT_FALSE(QDir(printouts).exists());
}

TEST_F(print_commands, save_as_writes_text_or_a_spreadsheet_by_the_last_three_letters_of_the_name)
{
    struct name {
        QString file;
        QByteArray begins; ///< empty: refused
    };
    const QByteArray text_file = "\xEF\xBB\xBF" + QString("收费代码\t数量\t价格\t金额\r\n").toUtf8();
    const QByteArray workbook("\xD0\xCF\x11\xE0", 4);
    const std::vector<name> names{
        {"day.TXT", text_file}, {"day.XLS", workbook}, {"day.txt", {}}, {"day.xls", {}}, {"day.csv", {}},
    };
    for (const name& each : names) {
        SCOPED_TRACE(each.file.toStdString());
        const QString path = folder.filePath(each.file);
        vx::test::expect_save_dialog(path);
        if (each.begins.isEmpty())
            vx::test::expect_box("错误", "您输入的文件名称错误,请重新输入!", 1);
        vx::test::click(vx::test::find("pb_6"));
        QFile saved(path);
        EXPECT_EQ(saved.exists(), !each.begins.isEmpty());
        if (saved.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(saved.readAll().startsWith(each.begins));
        }
    }
    // A name typed bare is a spreadsheet, whichever type the list shows.
    vx::test::expect_save_dialog(folder.filePath("night"), {"文本文件(*.TXT)", "电子表格(*.XLS)"});
    vx::test::click(vx::test::find("pb_6"));
    QFile bare(folder.filePath("night.XLS"));
    ASSERT_TRUE(bare.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bare.readAll().startsWith(workbook));
    // Cancelled, nothing is saved and nothing said.
    vx::test::expect_save_dialog({});
    vx::test::click(vx::test::find("pb_6"));
}

// The file dialog answers its own keys: Enter in its name field saves, and the preview's default
// button, 打印, stays out of it.
TEST_F(print_commands, enter_in_the_save_dialog_saves_without_the_print_question)
{
    const QString path = folder.filePath("day.TXT");
    QStringList boxes;
    vx::test::answer_modals_with([&](QWidget& shown) {
        if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            boxes << box->text();
            return;
        }
        auto* name = shown.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &shown; }));
        name->setFocus();
        vx::test::type(path);
        vx::test::press(Qt::Key_Return);
    });
    wait_for_keys_in("printpanel");
    vx::test::click(vx::test::find("pb_6"));
    vx::test::answer_modals_with(nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" / ").toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(print_commands, a_failed_save_is_reported)
{
    const QString path = folder.filePath("no such folder/day.TXT");
    QSaveFile probe(path);
    EXPECT_FALSE(probe.open(QIODevice::WriteOnly));
    vx::test::expect_save_dialog(path);
    vx::test::expect_box("错误", QString("无法保存文件%1: %2").arg(path, probe.errorString()), 1);
    vx::test::click(vx::test::find("pb_6"));
}

// Neither a print nor a save that the disk cannot hold leaves a part of its file; each says why.
TEST_F(print_commands, a_full_disk_fails_a_print_and_a_save_and_leaves_no_file)
{
    vx::test::small_disk disk(folder.filePath("disk"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    disk.leave_free(8);
    const vx::manual_clock clock(*vx::parse_datetime(u"2026-12-30 08:15:00"));
    const QString full = vx::test::small_disk::full_words();

    panel.printdw.set_print_destination({.folder = disk.path()});
    const QString why = QString("无法写入打印文件%1/结帐报表-20261230-081500.pdf: %2").arg(disk.path(), full);
    vx::test::expect_box("提示", ready, 1);
    vx::test::expect_box("错误", why, 1);
    vx::test::click(vx::test::find("pb_1"));
    EXPECT_EQ(panel.stat.xinxi.text(), why);
    EXPECT_EQ(disk.files(), QStringList());

    // The rows' files are smaller than a page of the disk: they meet it full.
    disk.leave_free(0);
    for (const QString name : {"day.TXT", "day.XLS"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = disk.path() + '/' + name;
        vx::test::expect_save_dialog(path);
        vx::test::expect_box("错误", QString("无法保存文件%1: %2").arg(path, full), 1);
        vx::test::click(vx::test::find("pb_6"));
        EXPECT_EQ(disk.files(), QStringList());
    }
}

TEST_F(print_commands, exit_closes_the_window_with_the_panel)
{
    wait_for_keys_in("printpanel");
    vx::test::press_access_key('Q');
    vx::test::settle();
    EXPECT_TRUE(vx::open_windows().empty());
}

} // namespace
