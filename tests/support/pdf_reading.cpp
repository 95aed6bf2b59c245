#include "tests/support/pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vx::test {

namespace {

constexpr double mm_per_point = 25.4 / 72;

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
            pdf_word word{page, {}, at("xMin"), at("yMin"), at("xMax"), at("yMax")};
            word.text = html.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

QString pdf_fonts(const QString& path)
{
    return output_of(QStringLiteral("pdffonts"), {path});
}

} // namespace vx::test
