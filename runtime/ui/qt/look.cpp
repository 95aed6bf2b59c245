#include "runtime/ui/qt/look.h"

#include <cmath>

namespace vx::qt {

QColor to_qcolor(colour code)
{
    switch (code) {
    case colours::window_text:
        return Qt::black;
    case colours::button_face:
        return {240, 240, 240};
    case colours::link:
        return {0, 0, 255};
    case colours::workspace:
        return {171, 171, 171};
    case colours::transparent:
        return Qt::transparent;
    default:
        break;
    }
    if (code < 0 || code > 0xffffff)
        return Qt::black;
    return {code & 0xff, code >> 8 & 0xff, code >> 16 & 0xff};
}

int font_pixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont to_qfont(const font& face)
{
    QFont shown(face.face);
    shown.setPixelSize(font_pixels(face.points));
    shown.setBold(face.bold);
    shown.setUnderline(face.underline);
    shown.setHintingPreference(QFont::PreferNoHinting);
    return shown;
}

Qt::CursorShape to_cursor(const QString& pointer)
{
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
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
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
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return palette;
}

} // namespace vx::qt
