#include "runtime/ui/picture_button.h"

#include "runtime/paint/picture_library.h"
#include "runtime/paint/text_painting.h"
#include "runtime/ui/control_drag.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace vx {

/// The button's widget: a press of the left button drags it where `drag_auto` is on.
class picture_push : public QPushButton {
public:
    explicit picture_push(picture_button& owner) : owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!owner_.drag_auto_ || event->button() != Qt::LeftButton) {
            QPushButton::mousePressEvent(event);
            return;
        }
        event->accept();
        drag_control(*this, QPixmap::fromImage(load_picture(owner_.picture_)));
    }

    /// Qt's own button centres its label; at the top or the bottom the label is drawn in a strip of
    /// the contents as high as the taller of the picture and the text. A label wider than the room
    /// beside its picture is drawn narrower to fit, as the buttons of data windows are, rather than
    /// cut at the button's edge.
    void paintEvent(QPaintEvent* event) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const bool fits = label_width() <= contents.width();
        if (owner_.vertical_ == vertical_alignment::centre && fits) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter on(this);
        on.drawControl(QStyle::CE_PushButtonBevel, option);
        const int strip = std::max(icon().isNull() ? 0 : iconSize().height(), fontMetrics().height());
        if (owner_.vertical_ == vertical_alignment::top)
            contents.setHeight(std::min(strip, contents.height()));
        else if (owner_.vertical_ == vertical_alignment::bottom)
            contents.setTop(std::max(contents.top(), contents.bottom() + 1 - strip));
        if (fits) {
            QStyleOptionButton label = option;
            label.rect = contents;
            on.drawControl(QStyle::CE_PushButtonLabel, label);
        } else {
            const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
            on.setPen(
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
            draw_button_label(on, text(), font(), contents, icon().pixmap(iconSize(), mode).toImage(), 1);
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            on.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    /// What the picture, the gap after it and the label take side by side.
    int label_width() const
    {
        const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
        return picture + fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    }

private:
    picture_button& owner_;
};

picture_button::picture_button(control_host& host, QString name)
    : command_button(host, std::move(name), new picture_push(*this))
{
}

void picture_button::set_picture_name(const QString& name)
{
    picture_ = name;
    show_picture();
}

void picture_button::set_disabled_picture_name(const QString& name)
{
    disabled_picture_ = name;
    show_picture();
}

void picture_button::set_text_alignment(alignment align)
{
    align_ = align;
    const char* side = align == alignment::left ? "left" : align == alignment::right ? "right" : "center";
    widget()->setStyleSheet(QString("text-align: %1").arg(side));
}

void picture_button::set_vertical_text_alignment(vertical_alignment align)
{
    vertical_ = align;
    widget()->update();
}

void picture_button::show_picture()
{
    auto* button = static_cast<QPushButton*>(widget());
    const QPixmap normal = QPixmap::fromImage(load_picture(picture_));
    QIcon icon;
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    if (const QPixmap disabled = QPixmap::fromImage(load_picture(disabled_picture_)); !disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    button->setIcon(icon);
    // At its own size.
    if (!normal.isNull())
        button->setIconSize(normal.size());
}

} // namespace vx
