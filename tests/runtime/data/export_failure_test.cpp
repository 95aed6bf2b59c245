/*
 * Makes saves fail and checks that a file already at the target keeps its content. The failures
 * are a write cut short by a limit on file size, a folder that does not exist, and sheets beyond
 * what the spreadsheet format can hold. The first two run for both formats, the last for the
 * spreadsheet alone. Each failed save must also give a reason.
 */
#include "runtime/data/export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vx {
namespace {

/// `rows` rows of `columns` texts, each `length` characters long.
struct texts : xls_sheet {
    int rows;
    int columns;
    int length;

    texts(int row_count, int column_count, int text_length = 8)
        : rows(row_count), columns(column_count), length(text_length)
    {
    }
    int row_count() const override { return rows; }
    int column_count() const override { return columns; }
    xls_cell cell(int, int) const override { return {xls_cell::kind::text, QString(length, u'收')}; }
};

/// Files may grow no larger than `bytes` while it lives, as on a full disk.
class file_size_limit {
public:
    // The signal is ignored before the limit is lowered. By default SIGXFSZ ends the process;
    // ignored, it lets the write fail with an error that the export can report.
    explicit file_size_limit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit lowered = before_;
        // Only the soft limit goes down. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~file_size_limit()
    {
        // The reverse of the constructor's order: the old signal handling returns only when the
        // limit is gone.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would restore the limit and the signal a second time.
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};

class failed_save : public ::testing::TestWithParam<export_format> {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("收费情况.xls");

    void SetUp() override
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    void expect_old_file_alone()
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"收费情况.xls"})
            << "nothing left behind";
    }
};

TEST_P(failed_save, a_write_that_cannot_finish_leaves_the_file_as_it_was)
{
    // Declared outside the block so that the limit ends before the checks, which then run under
    // normal conditions. 60000 cells need far more than 4096 bytes in either format.
    save_result saved;
    {
        const file_size_limit full_disk(4096);
        saved = save_as(texts(20000, 3), 1, path, GetParam());
    }
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.reason.contains(path)) << saved.reason.toStdString();
    expect_old_file_alone();
}

TEST_P(failed_save, a_missing_folder_fails_with_a_reason)
{
    const save_result saved = save_as(texts(2, 2), 1, folder.filePath("无此目录/收费情况.xls"), GetParam());
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.reason.isEmpty());
    expect_old_file_alone();
}

INSTANTIATE_TEST_SUITE_P(both_formats, failed_save,
                         ::testing::Values(export_format::text, export_format::spreadsheet));

// Its tests are not parameterised, so they name the format themselves and must not call
// GetParam().
class spreadsheet_refusal : public failed_save {};

TEST_F(spreadsheet_refusal, what_a_sheet_cannot_hold_is_refused_before_the_file_is_touched)
{
    const struct {
        texts cells;
        const char* reason_holds;
    } cases[] = {{texts(2, 257), "256"}, {texts(3, 2, 32768), "32767"}};
    for (const auto& each : cases) {
        const save_result saved = save_as(each.cells, 1, path, export_format::spreadsheet);
        EXPECT_TRUE(saved.reason.contains(each.reason_holds)) << saved.reason.toStdString();
        expect_old_file_alone();
    }
}

} // namespace
} // namespace vx
