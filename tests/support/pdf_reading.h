#pragma once

#include "runtime/core/geometry.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace vx::test {

// What a printed PDF holds, as the poppler tools read it: what a reader of the file would see.

struct pdf_facts {
    int pages = 0;
    QSizeF page_mm; ///< of the first page
};

/// A word and where it stands, in millimetres from the page's top-left corner.
struct pdf_word {
    int page = 0;
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

pdf_facts pdf_info(const QString& path);
/// The text of one page (from 1), in reading order.
QString pdf_text(const QString& path, int page);
std::vector<pdf_word> pdf_words(const QString& path);
/// A part of a page given in layout units (at 96 dpi 32 across are 7 pixels, 4 down are 1 pixel), in
/// millimetres: where a report's field stands on paper.
QRectF paper_mm(const rect& units);
/// The words that lie within a part of the page (half a millimetre either way), joined top to bottom;
/// words at the same height keep their order in the file.
QString text_within(const std::vector<pdf_word>& words, const QRectF& part_mm);
/// The fonts that the file embeds.
QString pdf_fonts(const QString& path);
/// How many dots are dark in a part of a page (from 1) drawn at `dpi`; the part in millimetres from the
/// page's top-left corner.
int pdf_dark_dots(const QString& path, int page, const QRectF& part_mm, int dpi = 150);

} // namespace vx::test
