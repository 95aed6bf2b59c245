#include "runtime/ui/command_button.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/look.h"

#include <QPushButton>

namespace vx {

namespace {
QPushButton* as_button(QWidget* widget)
{
    return static_cast<QPushButton*>(widget);
}
} // namespace

command_button::command_button(control_host& host, QString name)
    : command_button(host, std::move(name), new QPushButton)
{
}

command_button::command_button(control_host& host, QString name, QWidget* button)
    : control(host, std::move(name), button)
{
    auto* push = as_button(button);
    // Enter presses the window's default button alone, which the key watch finds (qt/key_watch.h); a
    // button does not become the default by taking the focus.
    push->setAutoDefault(false);
    push->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(push, &QPushButton::clicked, [this] { dispatch([this] { clicked(); }); });
}

QString command_button::text() const
{
    return as_button(widget())->text();
}

void command_button::set_text(const QString& text)
{
    control::set_text(text);
    auto* push = as_button(widget());
    push->setText(text);
    // The runtime presses access keys itself, at once; Qt's own mnemonic would click 100 ms late.
    push->setShortcut(QKeySequence());
}

void command_button::set_default(bool is_default)
{
    default_ = is_default;
    as_button(widget())->setDefault(is_default);
}

QChar command_button::access_key() const
{
    return qt::access_key_of(text());
}

void command_button::press()
{
    as_button(widget())->click();
}

} // namespace vx
