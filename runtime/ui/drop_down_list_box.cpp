/*
 * Presents a QComboBox as a list whose items count from 1, with 0 for no selection; Qt counts from
 * 0 with -1 for none, so indexes shift by one on the way in and out. Sorting, the length limit and
 * editability are kept in fields as well, because the line edit that takes typed text exists only
 * while editing is allowed.
 */
#include "runtime/ui/drop_down_list_box.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/item_texts.h"
#include "runtime/ui/qt/typed_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace vx {

namespace {

// The cast is unchecked, so the widget handed to the constructor must be a QComboBox or derive
// from it.
QComboBox* as_combo(QWidget* widget)
{
    return static_cast<QComboBox*>(widget);
}

} // namespace

drop_down_list_box::drop_down_list_box(control_host& host, QString name)
    : drop_down_list_box(host, std::move(name), new QComboBox)
{
}

drop_down_list_box::drop_down_list_box(control_host& host, QString name, QWidget* combo)
    : edit_control(host, std::move(name), combo)
{
    auto* box = as_combo(combo);
    box->setFocusPolicy(Qt::ClickFocus);
    // Otherwise Enter in an editable box would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCurrentIndex(-1);
    set_background_colour(colours::white);
    // Qt sends activated when the user picks an item, even the current one again, but not for
    // setCurrentIndex, so select_item and set_text raise no selectionchanged.
    QObject::connect(box, &QComboBox::activated,
                     [this](int index) { dispatch([&] { selectionchanged(index + 1); }); });
}

int drop_down_list_box::add_item(const QString& item)
{
    auto* box = as_combo(widget());
    const int at = sorted_ ? sorted_place(*box->model(), item) - 1 : box->count();
    box->insertItem(at, item);
    // Qt selects the first item put into an empty box that is not editable; this undoes it, so
    // that filling a list chooses nothing.
    if (box->currentIndex() >= 0 && !allow_edit_ && box->count() == 1)
        box->setCurrentIndex(-1);
    return at + 1;
}

int drop_down_list_box::insert_item(const QString& item, int index)
{
    auto* box = as_combo(widget());
    // Out-of-range places go to the nearest end: with 3 items, 0 inserts first and 9 appends,
    // answering 4. The sorted setting is not consulted.
    const int at = std::clamp(index - 1, 0, box->count());
    box->insertItem(at, item);
    return at + 1;
}

bool drop_down_list_box::delete_item(int index)
{
    auto* box = as_combo(widget());
    if (index < 1 || index > box->count())
        return false;
    box->removeItem(index - 1);
    return true;
}

void drop_down_list_box::reset()
{
    as_combo(widget())->clear();
}

int drop_down_list_box::item_count() const
{
    return as_combo(widget())->count();
}

QString drop_down_list_box::item_text(int index) const
{
    return as_combo(widget())->itemText(index - 1);
}

int drop_down_list_box::find_item(const QString& start, int after) const
{
    return first_starting_with(*as_combo(widget())->model(), start, after);
}

bool drop_down_list_box::select_item(int index)
{
    auto* box = as_combo(widget());
    // 0 is accepted and becomes -1 for Qt, which clears the selection.
    if (index < 0 || index > box->count())
        return false;
    box->setCurrentIndex(index - 1);
    return true;
}

int drop_down_list_box::selected_index() const
{
    return as_combo(widget())->currentIndex() + 1;
}

QString drop_down_list_box::text() const
{
    return as_combo(widget())->currentText();
}

void drop_down_list_box::set_text(const QString& text)
{
    edit_control::set_text(text);
    // Text set from code does not count as a change by the user.
    forget_user_change();
    auto* box = as_combo(widget());
    if (allow_edit_)
        box->setEditText(text);
    else
        box->setCurrentIndex(box->findText(text));
}

void drop_down_list_box::set_allow_edit(bool editable)
{
    allow_edit_ = editable;
    auto* box = as_combo(widget());
    box->setEditable(editable);
    // Null unless the box is editable, so a limit set before that takes effect here. A limit of 0
    // or less stands for QLineEdit's usual maximum.
    if (QLineEdit* line = box->lineEdit()) {
        line->setAttribute(Qt::WA_InputMethodEnabled);
        qt::take_typed_text(*line);
        line->setMaxLength(limit_ > 0 ? limit_ : 32767);
        // textEdited is sent for the user's edits and not for text set by code, unlike
        // textChanged.
        QObject::connect(line, &QLineEdit::textEdited, [this] { note_user_change(); });
    }
}

void drop_down_list_box::set_sorted(bool sorted)
{
    sorted_ = sorted;
    // Orders the items already present; add_item then finds the sorted place for new ones. Turning
    // sorting off leaves the order as it is.
    if (sorted)
        as_combo(widget())->model()->sort(0);
}

void drop_down_list_box::set_limit(int characters)
{
    limit_ = characters;
    if (QLineEdit* line = as_combo(widget())->lineEdit())
        line->setMaxLength(characters > 0 ? characters : 32767);
}

void drop_down_list_box::selectionchanged(int /*index*/) {}

void drop_down_list_box::place_widget()
{
    control::place_widget();
    // The control's height is the field and the list below it: the field keeps one line, and the
    // rest is how many items the list shows at once.
    auto* box = as_combo(widget());
    const rect at = pixels();
    const int field = std::min(at.height, box->sizeHint().height());
    if (at.width > 0 && field > 0)
        box->setGeometry(at.x, at.y, at.width, field);
    const int item = std::max(1, box->fontMetrics().height() + 2);
    // A height of 200 with a field of 24 and items of 18 leaves 176, which gives 9 items. At least
    // one is shown, even when the field takes the whole height.
    box->setMaxVisibleItems(std::max(1, (at.height - field) / item));
}

} // namespace vx
