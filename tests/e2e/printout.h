#pragma once

#include <QString>

namespace vx::e2e {

/// The text of a PDF as pdftotext lays it out; empty where it cannot be read.
QString pdf_text(const QString& file);
/// Its count of pages; 0 where it cannot be read.
int pdf_pages(const QString& file);

} // namespace vx::e2e
