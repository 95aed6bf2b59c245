/*
 * Writes a table of texts as a tab-separated file, then parses that file with a small reader of
 * its own and expects the same table back. The texts include tabs, line breaks, quotes and empty
 * fields, which come back only if the export quotes them properly. The byte-order mark and the
 * heading line are checked as raw bytes before that.
 */
#include "runtime/data/export.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vx {
namespace {

using rows = std::vector<std::vector<QString>>;

struct text_table : xls_sheet {
    rows cells;

    explicit text_table(rows given) : cells(std::move(given)) {}
    int row_count() const override { return static_cast<int>(cells.size()); }
    // The first row sets the width, so a table needs at least one row, and all its rows the same
    // length.
    int column_count() const override { return static_cast<int>(cells[0].size()); }
    xls_cell cell(int row, int column) const override { return {xls_cell::kind::text, cells[row][column]}; }
};

/// Reads tab-separated text as a spreadsheet program does: a field that begins with a quote runs to
/// the closing quote, and two quotes inside it stand for one.
rows read_tab_separated(const QString& text)
{
    const auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
    rows read{{QString()}};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' && read.back().back().isEmpty()) {
            // Stops at a quote that no second quote follows. For """王五""" the first quote opens
            // the field, each inner pair gives one quote, and the last closes it, which leaves
            // "王五" in its quotes. Tabs and line ends met here belong to the field.
            for (++i; i < text.size() && !(text[i] == u'"' && at(i + 1) != u'"'); ++i) {
                if (text[i] == u'"')
                    ++i;
                read.back().back() += text[i];
            }
        } else if (c == u'\t') {
            read.back().emplace_back();
        } else if (c == u'\r' && at(i + 1) == u'\n') {
            ++i;
            read.push_back({QString()});
        } else {
            read.back().back() += c;
        }
    }
    // Each line end opens a new row, so the last one leaves an empty row behind.
    read.pop_back(); // after the last line end
    return read;
}

TEST(text_export, reads_back_as_it_was_written)
{
    const rows written{{"流水编号", "姓名", "科室"},
                       {"1", "张三", "=1+1"},
                       {"2", "李\t四", "内科\r\n外科"},
                       {"3", "\"王五\"", ""},
                       {"4", "", "𠀀"}};
    QTemporaryDir folder;
    const QString path = folder.filePath("收费情况.TXT");
    ASSERT_TRUE(save_as(text_table(written), 1, path, export_format::text).ok());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"))
        << "a byte-order mark, so that the desk's programs read UTF-8";
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "流水编号\t姓名\t科室\r\n"));
    // The mark takes three bytes, which are cut off before decoding.
    EXPECT_EQ(read_tab_separated(QString::fromUtf8(bytes.sliced(3))), written);
}

} // namespace
} // namespace vx
