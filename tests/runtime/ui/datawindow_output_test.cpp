// A list goes out as it is: printed to a PDF, and saved as text with a heading of its columns.

#include "tests/runtime/ui/datawindow_fixture.h"

#include <QDir>
#include <QFile>

namespace vx::test {

namespace {

using datawindow_output = datawindow_test;

} // namespace

TEST_F(datawindow_output, printing_tells_its_start_and_end)
{
    probe& list = open_desk().list;
    ASSERT_EQ(list.retrieve(), 4);
    list.log.clear();
    // Only a folder is given; the path of the file made there comes back in printed.destination,
    // which is opened below to check that it begins as a PDF does.
    const print_result printed = list.print({.copies = 2}, {.folder = folder.filePath("printouts")});
    ASSERT_TRUE(printed.ok) << printed.error.toStdString();
    EXPECT_EQ(list.take("printstart|printend"), (QStringList{"printstart 1", "printend 2"}));
    QFile pdf(printed.destination);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(datawindow_output, saving_writes_the_rows_that_are_shown)
{
    probe& list = open_desk().list;
    ASSERT_EQ(list.retrieve(), 4);
    // set_filter() only sets the condition; filter() applies it and answers the number of rows
    // left, here 3 of 4.
    ASSERT_TRUE(list.set_filter(u"收费价格 > 5"));
    EXPECT_EQ(list.filter(), 3);
    const QString path = folder.filePath("价格.txt");
    ASSERT_TRUE(list.save_as(path, export_format::text).ok());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // fromUtf8() drops the byte order mark checked above, so the expected text starts with the
    // heading. The prices are saved as stored, 12.5 and 8, without the two decimals of the list's
    // format.
    const QString text = QString::fromUtf8(bytes);
    EXPECT_EQ(text, QStringLiteral("收费代码\t项目名称\t项目单位\t收费价格\r\n"
                                   "101\t血常规\t次\t12.5\r\n102\t尿常规\t次\t8\r\n201\t肝功能\t项\t30\r\n"));
}

} // namespace vx::test
