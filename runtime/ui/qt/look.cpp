/*
 * Turns the desk's colours, fonts, pointer names and access-key marks into Qt values, and builds
 * the palette. The functions keep no state and can be called in any order. Input without a match
 * falls back instead of failing: a colour code without a value becomes transparent, an unknown
 * pointer name the arrow, and a text without a mark a null character.
 */
#include "runtime/ui/qt/look.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/paint/desk_fonts.h"

#include <cmath>

namespace vx::qt {

namespace {

int font_pixels(int points)
{
    // An inch has 72 points and here 96 pixels: 9 points give 12 pixels, 10 points give 13.33,
    // rounded to 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace

QColor to_qcolor(colour code)
{
    // The vx:: prefix reaches the outer function instead of this one of the same name.
    return vx::to_qcolor(code).value_or(Qt::transparent);
}

QFont to_qfont(const font& face)
{
    // The faces of the painters; the size in pixels, as a 96-dpi screen shows it whatever the screen.
    QFont shown = desk_font(face, paint_target::screen);
    shown.setPixelSize(font_pixels(face.points));
    return shown;
}

Qt::CursorShape to_cursor(const QString& pointer)
{
    // Names match in any letter case, but the closing "!" belongs to them: "HourGlass!" is found,
    // "hourglass" gives the arrow.
    const QString name = pointer.toLower();
    if (name == "hyperlink!")
        return Qt::PointingHandCursor;
    if (name == "ibeam!")
        return Qt::IBeamCursor;
    if (name == "hourglass!")
        return Qt::WaitCursor;
    if (name == "cross!")
        return Qt::CrossCursor;
    if (name == "sizens!")
        return Qt::SizeVerCursor;
    if (name == "sizewe!")
        return Qt::SizeHorCursor;
    return Qt::ArrowCursor;
}

QChar access_key_of(const QString& text)
{
    // Stops one short of the end so that text[i + 1] exists; a lone "&" at the end marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // A doubled "&" is a literal ampersand and is skipped as a pair, so "Save && &Exit" gives
        // E.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

QPalette desk_palette()
{
    const QColor face(240, 240, 240);
    QPalette palette(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(160, 160, 160), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(120, 120, 120));
    palette.setColor(QPalette::BrightText, Qt::red);
    // Only the Disabled group changes, so active and inactive widgets keep the text colours given
    // above.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return palette;
}

} // namespace vx::qt
