/*
 * Edits a coded cell with real buttons and translates between the checked button and the code's
 * value. show() records the value as the baseline that modified() compares with read(), while
 * set_text() changes the choice but not the baseline. Buttons and codes share their index for
 * radio buttons; a check box has a single button standing for the first two codes.
 */
#include "runtime/ui/data_window_choice_editor.h"

#include "runtime/ui/data_window_column.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace vx {

choice_editor::choice_editor(QWidget& parent, const data_store& store, const object_definition& object,
                             edited_hook edited)
    : codes_(codes_of(store, object)), check_box_(object.edit == edit_style::check_box),
      box_(new QWidget(&parent))
{
    auto* grid = new QGridLayout(box_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    if (check_box_) {
        auto* box = new QCheckBox(box_);
        buttons_.push_back(box);
        grid->addWidget(box, 0, 0);
    } else {
        group_ = new QButtonGroup(box_);
        const int columns = std::max(object.radio_columns, 1);
        for (std::size_t index = 0; index < codes_.size(); ++index) {
            auto* button = new QRadioButton(codes_[index].display, box_);
            group_->addButton(button);
            buttons_.push_back(button);
            const int at = static_cast<int>(index);
            grid->addWidget(button, at / columns, at % columns);
        }
    }
    // `clicked` is not emitted by setChecked(), so values set through show() or set_text() do not
    // count as edits by the user.
    for (QAbstractButton* button : buttons_)
        QObject::connect(button, &QAbstractButton::clicked, box_, [edited] { edited(); });
    if (!buttons_.empty())
        box_->setFocusProxy(buttons_.front());
}

choice_editor::~choice_editor()
{
    // The pointer is null if Qt has already deleted the box with its parent.
    retire_editor_widget(box_.data());
}

bool choice_editor::takes(vx::key pressed, unsigned /*flags*/) const
{
    return !check_box_ &&
           (pressed == key::up || pressed == key::down || pressed == key::left || pressed == key::right);
}

std::optional<value> choice_editor::read() const
{
    if (check_box_) {
        // Checked reads as code 0 and unchecked as code 1; with only one code, unchecked reads as
        // an empty value.
        const std::size_t index = buttons_.front()->isChecked() ? 0 : 1;
        return index < codes_.size() ? codes_[index].data : value();
    }
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (buttons_[index]->isChecked())
            return codes_[index].data;
    }
    return value();
}

QString choice_editor::text() const
{
    return read().value_or(value()).text();
}

void choice_editor::choose(const value& held)
{
    if (check_box_) {
        buttons_.front()->setChecked(!codes_.empty() && codes_.front().data == held);
        return;
    }
    // A value that is none of the codes leaves every button off.
    group_->setExclusive(false);
    // The group is not exclusive during this loop, because an exclusive group refuses to uncheck
    // its checked button. The focus proxy moves to the chosen button, so focus given to the box
    // lands there.
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const bool chosen = codes_[index].data == held;
        buttons_[index]->setChecked(chosen);
        if (chosen)
            box_->setFocusProxy(buttons_[index]);
    }
    group_->setExclusive(true);
}

void choice_editor::set_text(const QString& text)
{
    // Text that matches no code leaves the choice as it was.
    for (const code& entry : codes_) {
        if (entry.data.text() == text)
            choose(entry.data);
    }
}

void choice_editor::show(const value& held)
{
    shown_ = held;
    choose(held);
}

} // namespace vx
