#pragma once

// How the desk's codes for colours, fonts, pointers and access keys come out in Qt. Used only inside
// the windowing layer.

#include "runtime/core/look.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>

namespace vx::qt {

QColor to_qcolor(colour code);
/// Sizes in points become pixels at 96 dpi, so that text measures the same on every screen.
QFont to_qfont(const font& face);
Qt::CursorShape to_cursor(const QString& pointer);
/// The letter after a single "&", upper-cased; none where there is none.
QChar access_key_of(const QString& text);
/// The fixed light palette of the desk.
QPalette desk_palette();

} // namespace vx::qt
