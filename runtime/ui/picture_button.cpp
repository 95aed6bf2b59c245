#include "runtime/ui/picture_button.h"

#include "runtime/paint/picture_library.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace vx {

picture_button::picture_button(control_host& host, QString name) : command_button(host, std::move(name)) {}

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
