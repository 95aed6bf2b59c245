/*
 * Builds the fonts that texts are shown in and the device they are measured on. desk_font() takes
 * its list of faces from families(), which Qt tries in order, and undoes the painter's scaling in
 * the point size.
 */
#include "runtime/paint/desk_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>

namespace vx {

namespace {

/// 宋体 under its names, plain and of fixed width alike.
const QStringList song_names{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("新宋体"),
                             QStringLiteral("NSimSun")};
const QString zen_hei_mono = QStringLiteral("WenQuanYi Zen Hei Mono");
const QString uming = QStringLiteral("AR PL UMing CN");

bool is_song(const QString& face)
{
    return song_names.contains(face.trimmed(), Qt::CaseInsensitive);
}

// Remembers the answer for each name while the program runs, so a font installed later is not
// noticed.
bool installed(const QString& face)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(face);
    return found != known.constEnd() ? *found : *known.insert(face, QFontDatabase::hasFamily(face));
}

QStringList families(const QString& face, paint_target target)
{
    QStringList chosen;
    if (!is_song(face) || installed(face)) {
        chosen << face;
    }
    if (target == paint_target::paper) {
        chosen << uming;
    }
    chosen << zen_hei_mono;
    return chosen;
}

} // namespace

QFont desk_font(const font& given, paint_target target, double scale, double dpi)
{
    QFont shown;
    shown.setFamilies(families(given.face, target));
    // At 300 dpi a 9 point font is made as 2.88 points; the painter's scale of 300 / 96 = 3.125
    // brings it back to 9.
    shown.setPointSizeF(given.points * scale * 96 / dpi);
    shown.setBold(given.bold);
    shown.setUnderline(given.underline);
    // Hinting would fit glyphs to each device's pixels and so change their widths between screen
    // and paper.
    shown.setHintingPreference(QFont::PreferNoHinting);
    return shown;
}

const QPaintDevice& measuring_device()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        constexpr int dots_per_metre = 3780; // 96 dpi
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        return image;
    }();
    return device;
}

} // namespace vx
