#pragma once

#include <QString>

namespace vx {

/// One cell as the spreadsheet and the text export take it.
struct xls_cell {
    enum class kind { empty, text, number, date, time, datetime };
    enum kind kind = kind::empty;
    /// What the text export writes; the spreadsheet shows it for a text.
    QString text;
    /// A number as it stands; a date or time as the spreadsheet counts it: days since 1899-12-30,
    /// with the time as the fraction of a day.
    double number = 0;
};

/// A rectangle of cells, read row by row; the heading rows are read again for every sheet that they
/// head. Rows and columns count from 0.
class xls_sheet {
public:
    virtual ~xls_sheet() = default;
    virtual int row_count() const = 0;
    virtual int column_count() const = 0;
    virtual xls_cell cell(int row, int column) const = 0;
};

} // namespace vx
