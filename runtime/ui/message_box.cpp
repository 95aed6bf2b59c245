#include "runtime/ui/message_box.h"

#include "runtime/ui/qt/activation.h"
#include "runtime/ui/qt/dialog_owner.h"
#include "runtime/ui/qt/stays_up.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace vx {

namespace {

std::vector<QString> buttons_of(box_buttons buttons)
{
    switch (buttons) {
    case box_buttons::ok_cancel:
        return {"确定", "取消"};
    case box_buttons::yes_no:
        return {"是(&Y)", "否(&N)"};
    case box_buttons::yes_no_cancel:
        return {"是(&Y)", "否(&N)", "取消"};
    case box_buttons::retry_cancel:
        return {"重试(&R)", "取消"};
    case box_buttons::abort_retry_ignore:
        return {"中止(&A)", "重试(&R)", "忽略(&I)"};
    default:
        return {"确定"};
    }
}

QMessageBox::Icon icon_of(box_icon icon)
{
    switch (icon) {
    case box_icon::information:
        return QMessageBox::Information;
    case box_icon::stop_sign:
        return QMessageBox::Critical;
    case box_icon::exclamation:
        return QMessageBox::Warning;
    case box_icon::question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int message_box(const QString& title, const QString& text, box_icon icon, box_buttons buttons,
                int default_button)
{
    // Declared first, so that it acts once the box has gone.
    const qt::activation_return back;
    QMessageBox box(icon_of(icon), title, text, QMessageBox::NoButton, qt::dialog_owner());
    box.setObjectName("message_box");
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // It has no minimise box: minimised by the window manager, it would leave the desk waiting.
    qt::stay_up(box);
    std::vector<QPushButton*> added;
    // One role for all keeps them in this order on every desktop, and Escape does only what is set
    // below.
    for (const QString& label : buttons_of(buttons)) {
        QPushButton* button = box.addButton(label, QMessageBox::ActionRole);
        // The runtime presses access keys itself, at once (qt/key_watch.h).
        button->setShortcut(QKeySequence());
        button->setProperty("vx_button_number", static_cast<int>(added.size()) + 1);
        added.push_back(button);
    }
    const auto number = static_cast<std::size_t>(default_button);
    box.setDefaultButton(added[number >= 1 && number <= added.size() ? number - 1 : 0]);
    if (buttons == box_buttons::ok)
        box.setEscapeButton(added.front());
    else if (buttons == box_buttons::ok_cancel || buttons == box_buttons::yes_no_cancel ||
             buttons == box_buttons::retry_cancel)
        box.setEscapeButton(added.back());
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (box.clickedButton() == added[i])
            return static_cast<int>(i) + 1;
    }
    return buttons == box_buttons::ok ? 1 : static_cast<int>(added.size());
}

} // namespace vx
