#include "runtime/ui/picture_button.h"

#include "runtime/paint/picture_library.h"
#include "runtime/ui/control_drag.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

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
