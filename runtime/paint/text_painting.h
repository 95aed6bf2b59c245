#pragma once

#include "runtime/core/look.h"
#include "runtime/paint/paint_target.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QImage;
class QPaintDevice;
class QPainter;

namespace vx {

// Texts in data objects: centred vertically and never elided. Fonts are those of desk_font(), sized for
// the device that measures or paints them, and every length is in dots.

/// The room for a field's text in its box, in dots: on screen, a field with a border keeps its text a
/// dot from the border on the side to which the text is aligned, so that the border's line does not
/// touch it; centred text keeps the whole width. Paper keeps its text at the field's edges, where the
/// printed forms expect it.
QRectF text_room(const QRectF& box, alignment align, border_style border, paint_target target);

/// The toolkit's horizontal alignment flag for a field's alignment.
Qt::Alignment horizontal_alignment(alignment align);

/// The height that a text needs when it wraps within `width`: breaking between words and between Han
/// characters, and inside a word only where it is wider than the whole width. 0 for a text that fits on
/// one line, which never makes its box grow, whatever the face's leading.
double wrapped_height(const QString& text, const QFont& font, const QPaintDevice& device, double width);

/// Draws a text in its box, in `box` when it wraps, else on one line. A line wider than its box is set
/// narrower to fit, down to three fifths of its width. Beyond that, paper sets the whole line smaller
/// as well, and a screen ends it with the last character that fits whole: no character is ever cut.
/// Bold text on paper, whose faces have no bold, is drawn twice, a little apart.
void draw_text(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, alignment align,
               bool wraps, paint_target target);

/// Draws a button's label on one line with the letter after "&" underlined, as the access key it is
/// ("&&" shows one ampersand), and `picture`, where it is not null, before it at its own size times
/// `scale`: the two centred together in `box`.
void draw_button_label(QPainter& painter, const QString& label, const QFont& font, const QRectF& box,
                       const QImage& picture, double scale);

} // namespace vx
