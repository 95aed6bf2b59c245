/*
 * Keeps text and tick in the Qt button itself and passes its clicked signal through dispatch to
 * the virtual clicked().
 */
#include "runtime/ui/check_box.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/look.h"

#include <QCheckBox>

namespace vx {

namespace {
QAbstractButton* as_button(QWidget* widget)
{
    // The cast is unchecked, so the protected constructor must be given a QAbstractButton.
    return static_cast<QAbstractButton*>(widget);
}
} // namespace

check_box::check_box(control_host& host, QString name) : check_box(host, std::move(name), new QCheckBox) {}

check_box::check_box(control_host& host, QString name, QWidget* button)
    : control(host, std::move(name), button)
{
    button->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(as_button(button), &QAbstractButton::clicked,
                     [this] { dispatch([this] { clicked(); }); });
}

QString check_box::text() const
{
    return as_button(widget())->text();
}

void check_box::set_text(const QString& text)
{
    control::set_text(text);
    as_button(widget())->setText(text);
    // Must follow setText, which makes a shortcut of its own from an "&" in the text.
    as_button(widget())->setShortcut(QKeySequence());
}

bool check_box::checked() const
{
    return as_button(widget())->isChecked();
}

void check_box::set_checked(bool checked)
{
    // Emits no clicked signal, so setting the tick from code does not raise clicked().
    as_button(widget())->setChecked(checked);
}

QChar check_box::access_key() const
{
    return qt::access_key_of(text());
}

void check_box::press()
{
    as_button(widget())->click();
}

} // namespace vx
