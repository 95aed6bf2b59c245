#include "runtime/paint/text_painting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

constexpr double narrowest = 0.6;
constexpr double unbounded = 1e7;
/// Between a button's picture and its label, as the desk's other buttons have it.
constexpr double picture_gap = 4;

int wrapping(const QString& text, const QFontMetricsF& metrics, double width)
{
    // Breaking inside a word only where a word is wider than the box keeps Latin words whole.
    const QRectF words = metrics.boundingRect(QRectF(0, 0, width, unbounded), Qt::TextWordWrap, text);
    return words.width() > width + 0.01 ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

/// Whether a bold font must be made bold by drawing: the faces of paper have no bold of their own, and
/// a printout embeds their regular outlines where a screen would thicken them.
bool needs_drawn_bold(const QFont& font)
{
    if (!font.bold())
        return false;
    static QHash<QString, bool> known;
    const QString family = QFontInfo(font).family();
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    bool own = false;
    for (const QString& style : QFontDatabase::styles(family))
        own = own || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    return *known.insert(family, !own);
}

/// How far a second stroke of a text stands to the right of the first to make it bold: a twentieth of
/// its height, in the painter's dots.
double bold_offset(const QFontMetricsF& metrics)
{
    return metrics.height() / 20;
}

/// One stroke of the text, and a second beside it where `offset` is not 0.
void draw_line(QPainter& painter, const QRectF& box, int flags, const QString& text, double offset)
{
    painter.drawText(box, flags, text);
    if (offset > 0)
        painter.drawText(box.translated(offset, 0), flags, text);
}

} // namespace

Qt::Alignment horizontal_alignment(alignment align)
{
    switch (align) {
    case alignment::right:
        return Qt::AlignRight;
    case alignment::centre:
        return Qt::AlignHCenter;
    case alignment::left:
        break;
    }
    return Qt::AlignLeft;
}

QRectF text_room(const QRectF& box, alignment align, border_style border, paint_target target)
{
    if (border == border_style::none || target == paint_target::paper || align == alignment::centre)
        return box;
    return align == alignment::left ? box.adjusted(1, 0, 0, 0) : box.adjusted(0, 0, -1, 0);
}

double wrapped_height(const QString& text, const QFont& font, const QPaintDevice& device, double width)
{
    const QFontMetricsF metrics(font, &device);
    if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width) {
        return 0;
    }
    const int flags = wrapping(text, metrics, width);
    return metrics.boundingRect(QRectF(0, 0, width, unbounded), flags, text).height();
}

void draw_text(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, alignment align,
               bool wraps, paint_target target)
{
    if (text.isEmpty() || box.width() <= 0) {
        return;
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const bool embolden = target == paint_target::paper && needs_drawn_bold(font);
    if (wraps) {
        draw_line(painter, box,
                  wrapping(text, metrics, box.width()) | horizontal_alignment(align) | Qt::AlignVCenter, text,
                  embolden ? bold_offset(metrics) : 0);
        return;
    }
    // A face's leading may make a line a little taller than its box: it shows whole.
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | horizontal_alignment(align) | Qt::AlignVCenter;
    const double offset = embolden ? bold_offset(metrics) : 0;
    const double natural = metrics.horizontalAdvance(text);
    if (natural <= box.width()) {
        draw_line(painter, box, flags, text, offset);
        return;
    }
    QString shown = text;
    double across = box.width() / natural;
    double down = 1;
    if (across < narrowest && target == paint_target::paper) {
        // Paper shows the whole text: the type gets smaller as well, keeping the narrowest shape.
        down = across / narrowest;
    } else if (across < narrowest) {
        // A screen keeps its type readable and ends the text with the last character that fits whole.
        while (!shown.isEmpty() && metrics.horizontalAdvance(shown) * narrowest > box.width())
            shown.chop(shown.size() >= 2 && shown.back().isLowSurrogate() ? 2 : 1);
        across = narrowest;
    }
    painter.save();
    painter.translate(box.left(), box.center().y());
    painter.scale(across, down);
    const double height = box.height() / down;
    draw_line(painter, QRectF(0, -height / 2, box.width() / across, height), flags, shown, offset);
    painter.restore();
}

void draw_button_label(QPainter& painter, const QString& label, const QFont& font, const QRectF& box,
                       const QImage& picture, double scale)
{
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double label_width =
        label.isEmpty() ? 0 : metrics.boundingRect(QRectF(0, 0, unbounded, unbounded), flags, label).width();
    const QSizeF picture_size = picture.isNull() ? QSizeF() : QSizeF(picture.size()) * scale;
    const double gap = picture.isNull() || label.isEmpty() ? 0 : picture_gap * scale;
    // A label wider than the room beside the picture is set narrower, as a field's text is, so that
    // its last character is not cut at the button's edge.
    const double room = box.width() - picture_size.width() - gap;
    const double squeeze = label_width > room && room > 0 ? std::max(narrowest, room / label_width) : 1.0;
    // A picture at whole dots stays as sharp as it was drawn.
    double left = std::round(
        box.left() + std::max(0.0, (box.width() - picture_size.width() - gap - label_width * squeeze) / 2));
    if (!picture.isNull()) {
        const double top = std::round(box.center().y() - picture_size.height() / 2);
        painter.drawImage(QRectF(QPointF(left, top), picture_size), picture);
        left += picture_size.width() + gap;
    }
    if (label.isEmpty())
        return;
    painter.save();
    painter.translate(left, 0);
    painter.scale(squeeze, 1);
    painter.drawText(QRectF(0, box.top(), (box.right() - left) / squeeze, box.height()), flags, label);
    painter.restore();
}

} // namespace vx
