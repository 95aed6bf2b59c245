/*
 * Runs the poppler command-line tools on a PDF and turns the text they print, or the picture they
 * draw, into values a test can compare. Positions and sizes given in points become millimetres on
 * the way out, the unit paper_mm also returns, so text_within can match a layout field against the
 * words on paper.
 */
#include "tests/support/pdf_reading.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace vx::test {

namespace {

constexpr double mm_per_point = 25.4 / 72;

// A tool that cannot start or fails raises no error here: the caller gets whatever text it wrote
// within 30 seconds, possibly none.
QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

pdf_facts pdf_info(const QString& path)
{
    const QString info = output_of(QStringLiteral("pdfinfo"), {path});
    pdf_facts facts;
    const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info);
    facts.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const auto size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    // A size of 595 x 842 pts becomes about 209.9 by 297.0 mm; without a match page_mm keeps its
    // default, an invalid size.
    if (size.hasMatch()) {
        facts.page_mm = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * mm_per_point;
    }
    return facts;
}

QString pdf_text(const QString& path, int page)
{
    const QString number = QString::number(page);
    return output_of(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

std::vector<pdf_word> pdf_words(const QString& path)
{
    QXmlStreamReader html(
        output_of(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    std::vector<pdf_word> words;
    int page = 0;
    while (!html.atEnd()) {
        if (html.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (html.name() == u"page") {
            ++page;
        } else if (html.name() == u"word") {
            const auto at = [&](const char* name) {
                return html.attributes().value(QLatin1String(name)).toDouble() * mm_per_point;
            };
            // The attributes belong to the reader's current element, so they are read before
            // readElementText moves on to the end tag.
            pdf_word word{page, {}, at("xMin"), at("yMin"), at("xMax"), at("yMax")};
            word.text = html.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

QRectF paper_mm(const rect& units)
{
    // 32 units across are 7 pixels of 25.4 / 96 mm, about 1.85 mm; 4 units down are one pixel,
    // about 0.26 mm.
    constexpr double mm_across = 7.0 / 32 * 25.4 / 96;
    constexpr double mm_down = 1.0 / 4 * 25.4 / 96;
    return {units.x * mm_across, units.y * mm_down, units.width * mm_across, units.height * mm_down};
}

QString text_within(const std::vector<pdf_word>& words, const QRectF& part_mm)
{
    std::vector<pdf_word> found;
    for (const pdf_word& word : words) {
        if (word.left >= part_mm.left() - 0.5 && word.right <= part_mm.right() + 0.5 &&
            word.top >= part_mm.top() - 0.5 && word.bottom <= part_mm.bottom() + 0.5)
            found.push_back(word);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    QString text;
    for (const pdf_word& word : found)
        text += word.text;
    return text;
}

QString pdf_fonts(const QString& path)
{
    return output_of(QStringLiteral("pdffonts"), {path});
}

int pdf_dark_dots(const QString& path, int page, const QRectF& part_mm, int dpi)
{
    const QString number = QString::number(page);
    const QString picture = path + ".page" + number;
    // With -singlefile the tool adds just .png to the given name and no page number, which is the
    // name loaded next.
    output_of(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", "-f",
                                           number, "-l", number, path, picture});
    const QImage shown(picture + ".png");
    const double dots_per_mm = dpi / 25.4;
    // At 150 dpi a millimetre is about 5.9 dots, so 10 mm span 59. Cutting the part to the picture
    // keeps pixel() within bounds; a picture that did not load has an empty rect, and the count is
    // 0.
    const QRect part =
        QRectF(part_mm.topLeft() * dots_per_mm, part_mm.size() * dots_per_mm).toRect() & shown.rect();
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            dark += qGray(shown.pixel(x, y)) < 128;
    return dark;
}

} // namespace vx::test
