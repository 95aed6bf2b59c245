/*
 * Reads .XLS files back through FreeXL, so that tests can check sheets, sizes and cells. One
 * handle, opened at construction and closed at destruction, serves each query. A sheet must be
 * selected before its dimensions or cells are read. A failing library call is recorded as a test
 * failure without stopping the test, and the caller then gets the default or empty result.
 */
#pragma once

#include <freexl.h>

#include <QString>

#include <gtest/gtest.h>

namespace vx::test {

/// A cell as a reader that we did not write finds it: its type, and its text or number.
struct read_cell {
    int type = FREEXL_CELL_NULL;
    QString text;
    double number = 0;

    // FreeXL tells whole numbers from fractions; both end up in number, so a test need not care
    // which was stored.
    bool is_number() const { return type == FREEXL_CELL_INT || type == FREEXL_CELL_DOUBLE; }
    // Text may sit in the cell itself or in the workbook's shared string table. Dates and times
    // are neither text nor number here, though cell() fills their text.
    bool is_text() const { return type == FREEXL_CELL_TEXT || type == FREEXL_CELL_SST_TEXT; }
};

/// A .XLS file opened for reading; a file that does not open fails the test.
class workbook_reader {
public:
    explicit workbook_reader(const QString& path)
    {
        const int opened = freexl_open(path.toLocal8Bit().constData(), &handle_);
        if (opened != FREEXL_OK)
            ADD_FAILURE() << "freexl_open: " << opened;
    }
    ~workbook_reader()
    {
        if (handle_)
            freexl_close(handle_);
    }
    // A copy would close the same handle a second time.
    workbook_reader(const workbook_reader&) = delete;
    workbook_reader& operator=(const workbook_reader&) = delete;

    unsigned sheet_count() const { return info(FREEXL_BIFF_SHEET_COUNT); }
    unsigned info(unsigned short what) const
    {
        unsigned answer = 0;
        EXPECT_EQ(freexl_get_info(handle_, what, &answer), FREEXL_OK);
        return answer;
    }
    QString sheet_name(unsigned short sheet) const
    {
        const char* name = nullptr;
        EXPECT_EQ(freexl_get_worksheet_name(handle_, sheet, &name), FREEXL_OK);
        // The name stays null if the call failed, which gives a null QString.
        return QString::fromUtf8(name);
    }
    void select(unsigned short sheet)
    {
        EXPECT_EQ(freexl_select_active_worksheet(handle_, sheet), FREEXL_OK);
    }
    /// Of the selected sheet.
    unsigned rows() const
    {
        unsigned rows = 0;
        unsigned short columns = 0;
        EXPECT_EQ(freexl_worksheet_dimensions(handle_, &rows, &columns), FREEXL_OK);
        return rows;
    }
    unsigned short columns() const
    {
        unsigned rows = 0;
        unsigned short columns = 0;
        EXPECT_EQ(freexl_worksheet_dimensions(handle_, &rows, &columns), FREEXL_OK);
        return columns;
    }
    // Row and column count from 0, so A1 is cell(0, 0). An integer cell holding 7 gives number 7.0
    // and an empty text; an empty cell keeps the defaults.
    read_cell cell(unsigned row, unsigned short column) const
    {
        FreeXL_CellValue found{};
        EXPECT_EQ(freexl_get_cell_value(handle_, row, column, &found), FREEXL_OK);
        read_cell answer{found.type};
        if (found.type == FREEXL_CELL_INT)
            answer.number = found.value.int_value;
        else if (found.type == FREEXL_CELL_DOUBLE)
            answer.number = found.value.double_value;
        else if (found.type != FREEXL_CELL_NULL)
            answer.text = QString::fromUtf8(found.value.text_value);
        return answer;
    }

private:
    // Owned; stays null until freexl_open sets it, which the destructor checks.
    const void* handle_ = nullptr;
};

} // namespace vx::test
