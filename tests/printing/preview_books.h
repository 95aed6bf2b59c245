#pragma once

#include "dialogs/qor_win_print.h"
#include "dialogs/qor_win_reportdesign.h"
#include "tests/support/pdf_reading.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class QWidget;

/// The preview's window, opened by name as a caller opens it.
qor_win_print& open_preview();
/// The report designer's window, opened by name.
qor_win_reportdesign& open_designer();
/// Sizes a window so that its client area is `client`, as a user dragging its border would.
void size_client(vx::window& shown, vx::extent client);

/// A day of the desk's books that fills the settlement report over three pages: 100 charge items,
/// each charged once on 28 December 2026, in a folder of the test's own where the desk's connection
/// is open on a new database. Prints go to PDFs in `printouts`.
class preview_books : public testing::Test {
protected:
    static constexpr int items = 100;

    preview_books();
    ~preview_books() override;

    /// Opens the preview and shows the settlement report of the day in it.
    qor_win_print& preview_of_the_day();

    QTemporaryDir folder;
    QString printouts;

private:
    QString previous_folder_;
};

/// The PDFs printed into `folder`, oldest first.
QStringList printed_files(const QString& folder);

using vx::test::pdf_info;
using vx::test::pdf_text;

/// Saves what the window of a widget shows as a PNG into the folder that VENNOX_SCREENSHOTS names, if it
/// names one, for a person to look at, and answers the picture.
QImage screenshot(QWidget& inside, const QString& name);
/// How many pixels of a picture are near black: drawn text and lines.
int dark_pixels(const QImage& picture, const QRect& area);
