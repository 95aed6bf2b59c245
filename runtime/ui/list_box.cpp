/*
 * Wraps a toolkit list, whose rows count from 0, behind methods that count from 1, so that 0 can
 * mean no item. Selection changes and double clicks reach the virtual handlers through `dispatch`,
 * while `setting_` mutes `selectionchanged` as the program selects. `set_sorted` orders the items
 * already there, and `add_item` then finds the place of each new one.
 */
#include "runtime/ui/list_box.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/item_texts.h"

#include <QListWidget>

#include <algorithm>

namespace vx {

namespace {

// The cast is unchecked and rests on the constructor having made a QListWidget.
QListWidget* as_list(QWidget* widget)
{
    return static_cast<QListWidget*>(widget);
}

} // namespace

list_box::list_box(control_host& host, QString name) : control(host, std::move(name), new QListWidget)
{
    auto* list = as_list(widget());
    list->setFocusPolicy(Qt::ClickFocus);
    set_background_colour(colours::white);
    QObject::connect(list, &QListWidget::itemSelectionChanged, [this, list] {
        // With several items selected, the number passed is the current row's, which need not be
        // the first selected one that `selected_index` answers.
        if (!setting_)
            dispatch([&] { selectionchanged(list->currentRow() + 1); });
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [this, list](QListWidgetItem* item) {
        dispatch([&] { doubleclicked(list->row(item) + 1); });
    });
}

int list_box::add_item(const QString& item)
{
    auto* list = as_list(widget());
    const int at = sorted_ ? sorted_place(*list->model(), item) - 1 : list->count();
    list->insertItem(at, item);
    return at + 1;
}

int list_box::insert_item(const QString& item, int index)
{
    auto* list = as_list(widget());
    // Out-of-range numbers are clamped: in a list of 3, index 0 inserts in front and index 9 at
    // the end, as item 4. The sorted flag plays no part here.
    const int at = std::clamp(index - 1, 0, list->count());
    list->insertItem(at, item);
    return at + 1;
}

bool list_box::delete_item(int index)
{
    auto* list = as_list(widget());
    if (index < 1 || index > list->count())
        return false;
    // takeItem gives up ownership, so the item has to be deleted here.
    delete list->takeItem(index - 1);
    return true;
}

void list_box::reset()
{
    as_list(widget())->clear();
}

int list_box::item_count() const
{
    return as_list(widget())->count();
}

QString list_box::item_text(int index) const
{
    // A number outside the list finds a null item, hence an empty text.
    const QListWidgetItem* item = as_list(widget())->item(index - 1);
    return item ? item->text() : QString();
}

int list_box::find_item(const QString& start, int after) const
{
    return first_starting_with(*as_list(widget())->model(), start, after);
}

int list_box::selected_index() const
{
    auto* list = as_list(widget());
    // Asks each item rather than the current row, since a row can be current without being
    // selected.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            return i + 1;
    }
    return 0;
}

bool list_box::select_item(int index)
{
    auto* list = as_list(widget());
    if (index < 0 || index > list->count())
        return false;
    setting_ = true;
    // Drops the other selected rows of a multi-select list; index 0 then becomes row -1, which
    // leaves nothing selected.
    list->clearSelection();
    list->setCurrentRow(index - 1);
    setting_ = false;
    return true;
}

bool list_box::is_selected(int index) const
{
    const QListWidgetItem* item = as_list(widget())->item(index - 1);
    return item && item->isSelected();
}

void list_box::set_state(int index, bool selected)
{
    if (QListWidgetItem* item = as_list(widget())->item(index - 1)) {
        setting_ = true;
        item->setSelected(selected);
        setting_ = false;
    }
}

void list_box::set_multi_select(bool several)
{
    multi_select_ = several;
    as_list(widget())->setSelectionMode(several ? QAbstractItemView::MultiSelection
                                                : QAbstractItemView::SingleSelection);
}

void list_box::set_sorted(bool sorted)
{
    sorted_ = sorted;
    // Turning sorting off leaves the order as it stands; later additions go to the end.
    if (sorted)
        as_list(widget())->sortItems();
}

void list_box::selectionchanged(int /*index*/) {}

void list_box::doubleclicked(int /*index*/) {}

} // namespace vx
