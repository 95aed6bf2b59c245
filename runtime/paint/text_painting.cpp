#include "runtime/paint/text_painting.h"

#include <QFontMetricsF>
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
               bool wraps)
{
    if (text.isEmpty() || box.width() <= 0) {
        return;
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    if (wraps) {
        painter.drawText(
            box, wrapping(text, metrics, box.width()) | horizontal_alignment(align) | Qt::AlignVCenter, text);
        return;
    }
    // A face's leading may make a line a little taller than its box: it shows whole.
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | horizontal_alignment(align) | Qt::AlignVCenter;
    const double natural = metrics.horizontalAdvance(text);
    if (natural <= box.width()) {
        painter.drawText(box, flags, text);
        return;
    }
    const bool cut = natural * narrowest > box.width();
    const double squeeze = cut ? narrowest : box.width() / natural;
    painter.save();
    if (cut) {
        painter.setClipRect(QRectF(box.left(), box.top() - box.height(), box.width(), 3 * box.height()),
                            Qt::IntersectClip);
    }
    painter.translate(box.left(), 0);
    painter.scale(squeeze, 1);
    painter.drawText(QRectF(0, box.top(), box.width() / squeeze, box.height()), flags, text);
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
