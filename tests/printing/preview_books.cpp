/*
 * Builds the books that the printing tests read, and opens, sizes and photographs the windows they
 * look at. The fixture's constructor moves into a temporary folder, creates a database there,
 * connects the shared vx::sqlca to it and commits the rows; the preview then retrieves them over
 * that same connection. The destructor undoes this in reverse, windows first. The free functions
 * need no fixture, but a report with rows does.
 */
#include "tests/printing/preview_books.h"

#include "database/create_database.h"
#include "runtime/core/calendar.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

namespace {

// ASSERT_TRUE returns from this function only: a failed statement marks the test as failed, and
// the caller goes on to its next one.
void exec(const QString& sql, const vx::parameters& bound = {})
{
    ASSERT_TRUE(vx::sqlca.execute(sql, bound).ok())
        << sql.toStdString() << ": " << vx::sqlca.error_text().toStdString();
}

} // namespace

// The old folder is read in the initializer, before the body changes it. The checks are EXPECT
// because ASSERT returns, which a constructor does not allow.
preview_books::preview_books() : previous_folder_(QDir::currentPath())
{
    EXPECT_TRUE(folder.isValid());
    // Must come before the database calls, whose relative file name is resolved against the
    // current folder.
    QDir::setCurrent(folder.path());
    printouts = folder.filePath("printouts");
    EXPECT_TRUE(books::create_database("database.db", "not a password"));
    EXPECT_TRUE(vx::sqlca.connect_to_file("database.db"));
    for (int item = 1; item <= items; ++item) {
        // Item 7 becomes code X007 and invoice 00000007.
        const QString code = QString("X%1").arg(item, 3, 10, QChar('0'));
        const QString number = QString("%1").arg(item, 8, 10, QChar('0'));
        // One minute apart from 08:01 on: item 59 falls on 08:59, item 60 on 09:00 and item 100 on
        // 09:40.
        const QString moment = QString("2026-12-28 %1:%2:00")
                                   .arg(8 + item / 60, 2, 10, QChar('0'))
                                   .arg(item % 60, 2, 10, QChar('0'));
        exec("INSERT INTO 收费项目 (收费代码, 项目名称, 项目单位, 收费价格) VALUES (?, ?, '次', ?)",
             {code, QString("检查项目%1").arg(item), item});
        exec("INSERT INTO 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废) VALUES (?, ?, '张三', '李四', "
             "'0')",
             {number, moment});
        exec("INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES (?, ?, 1, ?)",
             {number, code, item});
    }
    EXPECT_TRUE(vx::sqlca.commit());
}

preview_books::~preview_books()
{
    // Windows go while their reports still have a connection. The old folder is restored last but
    // before the members are destroyed, since QTemporaryDir then deletes the folder that was
    // current.
    vx::test::close_all_windows();
    vx::sqlca.disconnect();
    QDir::setCurrent(previous_folder_);
}

qor_win_print& open_preview()
{
    auto* shown = dynamic_cast<qor_win_print*>(vx::open_window("qor_win_print"));
    EXPECT_NE(shown, nullptr);
    return *shown;
}

qor_win_reportdesign& open_designer()
{
    auto* shown = dynamic_cast<qor_win_reportdesign*>(vx::open_window("qor_win_reportdesign"));
    EXPECT_NE(shown, nullptr);
    return *shown;
}

void size_client(vx::window& shown, vx::extent client)
{
    // What the frame adds is known once the window has taken a size of its own.
    shown.set_size(shown.width(), shown.height());
    // The frame is outer size less client size. A window 1000 wide with a client of 980, asked for
    // 500, is set to 1000 + 500 - 980 = 520.
    const vx::extent now = shown.client_size();
    shown.set_size(shown.width() + client.width - now.width, shown.height() + client.height - now.height);
    EXPECT_EQ(shown.client_size(), client);
}

qor_win_print& preview_books::preview_of_the_day()
{
    qor_win_print* shown = &open_preview();
    qor_printdw& report = shown->printpanel().printdw;
    // Report, transaction and destination are set before retrieve(), which needs the first two to
    // fetch rows.
    EXPECT_TRUE(report.set_dataobject(u"rp_tongjibiao_group"));
    report.set_transaction(vx::sqlca);
    report.set_print_destination({.folder = printouts});
    // The arguments span the whole day and invoices 1 to 100, written with eight digits as they
    // were inserted, so the row count must equal items.
    EXPECT_EQ(report.retrieve({*vx::parse_datetime(u"2026-12-28 00:00:00"),
                               *vx::parse_datetime(u"2026-12-28 23:59:59"), "00000001", "00000100", "李四"}),
              items);
    EXPECT_EQ(report.modify(u"title.text='2026年12月28日收入日结帐报表' t_6.text='作废票数:0'"), "");
    vx::test::wait_until_active(*shown);
    return *shown;
}

QStringList printed_files(const QString& folder)
{
    QStringList paths;
    // QDir::Time puts the newest first, hence Reversed. A folder that does not exist gives an
    // empty list.
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed))
        paths << file.absoluteFilePath();
    return paths;
}

QImage screenshot(QWidget& inside, const QString& name)
{
    vx::test::settle();
    // Takes the whole window, not just the widget, so areas measured on the picture must be in
    // window coordinates.
    const QImage picture = inside.window()->grab().toImage();
    if (const QString keep = qEnvironmentVariable("VENNOX_SCREENSHOTS"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        picture.save(QDir(keep).filePath(name + ".png"));
    }
    return picture;
}

int dark_pixels(const QImage& picture, const QRect& area)
{
    int dark = 0;
    // Clipping keeps pixel() inside the picture; an area wholly outside it counts 0. QRect's
    // bottom() and right() are the last pixels inside, hence <=.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96)
                ++dark;
    return dark;
}
