/*
 * Shows the control's text as the title of a frame that takes no focus.
 */
#include "runtime/ui/group_box.h"

#include <QGroupBox>

namespace vx {

group_box::group_box(control_host& host, QString name) : control(host, std::move(name), new QGroupBox)
{
    widget()->setFocusPolicy(Qt::NoFocus);
    // The controls inside the frame are not its children, so it must lie lower to leave them
    // visible.
    widget()->lower();
}

QString group_box::text() const
{
    return static_cast<QGroupBox*>(widget())->title();
}

void group_box::set_text(const QString& text)
{
    control::set_text(text);
    static_cast<QGroupBox*>(widget())->setTitle(text);
}

} // namespace vx
