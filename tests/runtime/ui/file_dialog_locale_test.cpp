// The toolkit's save dialog is Chinese whatever the system's locale: the kinds of its entries, and
// dates and sizes as zh_CN writes them. Each locale runs in a process of its own (file_dialog_probe).

#include "runtime/ui/file_dialog.h"
#include "tests/support/expected_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

TEST(file_dialog_locale, lists_folders_dates_and_sizes_as_zh_cn_writes_them_under_any_system_locale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("票据"));
    QFile file(folder.filePath("日结.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(1500, 'x')), 1500);
    file.close();
    const QDateTime moment(QDate(2026, 12, 30), QTime(15, 40, 39));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
    file.close();

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString date = chinese.toString(moment, QLocale::ShortFormat);
    ASSERT_EQ(date, "2026/12/30 15:40");
    const QString folder_date =
        chinese.toString(QFileInfo(folder.filePath("票据")).lastModified(), QLocale::ShortFormat);

    // The C library keeps the system's own locale, where the machine has it: Chinese window titles
    // and typed text depend on its encoding.
    const struct {
        const char* variable;
        const char* value;
        const char* characters;
    } system_locales[] = {
        {"LC_ALL", "C", "C"},
        {"LANG", "C", "C"},
        {"LC_ALL", "C.UTF-8", "C.UTF-8"},
        {"LC_ALL", "en_US.UTF-8", nullptr},
        {"LANG", "en_US.UTF-8", nullptr},
    };
    for (const auto& [variable, value, characters] : system_locales) {
        SCOPED_TRACE(std::string(variable) + "=" + value);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* set : {"LC_ALL", "LANG", "LANGUAGE", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
            environment.remove(set);
        environment.insert(variable, value);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(FILE_DIALOG_PROBE, {folder.path()});
        ASSERT_TRUE(probe.waitForFinished(30'000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList listing =
            QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(listing.size(), 4) << listing.join('\n').toStdString();
        if (characters) {
            EXPECT_EQ(listing[0], characters);
        }
        // The listing sorts itself a moment later: rows are found by their names.
        EXPECT_EQ(listing[1], "名称\t体积\t类型\t修改日期");
        const QStringList rows = listing.mid(2);
        EXPECT_TRUE(rows.contains("票据\t\t文件夹\t" + folder_date)) << rows.join('\n').toStdString();
        const auto file_row = std::find_if(rows.begin(), rows.end(),
                                           [](const QString& row) { return row.startsWith("日结.txt\t"); });
        ASSERT_NE(file_row, rows.end());
        const QStringList cells = file_row->split('\t');
        ASSERT_EQ(cells.size(), 4);
        EXPECT_EQ(cells[1], chinese.formattedDataSize(1500));
        EXPECT_EQ(cells[3], date);
    }
}

// The toolkit's own widths cut a zh_CN date and a kind's name short.
TEST(file_dialog_locale, the_listing_shows_each_kind_and_date_whole)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("日结.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The dialog restores the widths it was last closed with: here it starts from the toolkit's own.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
    bool looked = false;
    vx::test::answer_modals_with([&](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        const auto* model = dialog->findChild<QFileSystemModel*>();
        const auto* listing = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(model && listing);
        const QModelIndex root = model->index(folder.path());
        // What a cell's text needs with the view's margins around it.
        const auto needed = [&](int column) {
            const QModelIndex cell = model->index(0, column, root);
            QStyleOptionViewItem option;
            option.initFrom(listing);
            return listing->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
        };
        const auto whole = [&](int column) {
            return !model->index(0, column, root).data().toString().isEmpty() &&
                   listing->header()->sectionSize(column) >= needed(column);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 1 && whole(2) && whole(3); }))
            << model->index(0, 3, root).data().toString().toStdString() << " in "
            << listing->header()->sectionSize(3) << " of " << needed(3);
        looked = true;
        dialog->reject();
    });
    (void)vx::save_file_dialog("另存为", folder.path() + "/", {{"文本文件", "*.txt"}});
    vx::test::answer_modals_with(nullptr);
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(looked);
}

} // namespace
