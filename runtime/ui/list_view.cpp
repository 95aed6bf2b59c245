/*
 * Shows the top-level rows of a tree widget as items counted from 1. The toolkit's signals hand
 * over an item, and its row plus 1 goes to the virtual handlers through `dispatch`. Columns are
 * best added before cells are filled: `add_column` keeps the alignment in the header, and
 * `set_item` checks the column against those present and copies its alignment. Pictures are looked
 * up once, as an item is added.
 */
#include "runtime/ui/list_view.h"

#include "runtime/ui/dispatch.h"

#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

namespace vx {

namespace {

QTreeWidget* as_view(QWidget* widget)
{
    return static_cast<QTreeWidget*>(widget);
}

// Whatever is neither right nor centre is set left; each case is centred vertically.
Qt::Alignment to_qt(alignment align)
{
    if (align == alignment::right)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (align == alignment::centre)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

list_view::list_view(control_host& host, QString name) : control(host, std::move(name), new QTreeWidget)
{
    auto* view = as_view(widget());
    view->setRootIsDecorated(false);
    // A tree widget starts with one column; removing it lets the first `add_column` become column
    // 1.
    view->setColumnCount(0);
    view->setFocusPolicy(Qt::ClickFocus);
    set_background_colour(colours::white);
    QObject::connect(view, &QTreeWidget::itemClicked, [this, view](QTreeWidgetItem* item) {
        dispatch([&] { clicked(view->indexOfTopLevelItem(item) + 1); });
    });
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, [this, view](QTreeWidgetItem* item) {
        dispatch([&] { doubleclicked(view->indexOfTopLevelItem(item) + 1); });
    });
    // `select_item` raises this too, as nothing mutes it. When no item is current any more, the
    // row is -1 and the handler gets 0.
    QObject::connect(view, &QTreeWidget::currentItemChanged, [this, view](QTreeWidgetItem* item) {
        dispatch([&] { selectionchanged(view->indexOfTopLevelItem(item) + 1); });
    });
}

int list_view::add_picture(const QString& name)
{
    return pictures_.add(name);
}

int list_view::add_column(const QString& label, alignment align, int width)
{
    auto* view = as_view(widget());
    const int column = view->columnCount();
    view->setColumnCount(column + 1);
    view->headerItem()->setText(column, label);
    view->headerItem()->setTextAlignment(column, to_qt(align));
    view->setColumnWidth(column, x_to_pixels(width));
    return column + 1;
}

int list_view::add_item(const QString& label, int picture)
{
    auto* view = as_view(widget());
    // A list without headings still needs one column to show its labels.
    if (view->columnCount() == 0)
        view->setColumnCount(1);
    // Passing the view as parent appends the item and makes the view its owner.
    auto* item = new QTreeWidgetItem(view, QStringList{label});
    if (const QIcon shown = pictures_.icon(picture); !shown.isNull())
        item->setIcon(0, shown);
    return view->indexOfTopLevelItem(item) + 1;
}

bool list_view::set_item(int index, int column, const QString& text)
{
    auto* view = as_view(widget());
    QTreeWidgetItem* item = view->topLevelItem(index - 1);
    // A bad row shows as a null item, but the column has to be checked by hand: with 3 columns, 1
    // to 3 pass.
    if (!item || column < 1 || column > view->columnCount())
        return false;
    item->setText(column - 1, text);
    item->setTextAlignment(column - 1, Qt::Alignment(view->headerItem()->textAlignment(column - 1)));
    return true;
}

QString list_view::item_text(int index, int column) const
{
    const QTreeWidgetItem* item = as_view(widget())->topLevelItem(index - 1);
    return item ? item->text(column - 1) : QString();
}

bool list_view::delete_item(int index)
{
    // For an unknown number this is null; deleting null does nothing and the answer is false.
    QTreeWidgetItem* item = as_view(widget())->takeTopLevelItem(index - 1);
    delete item;
    return item != nullptr;
}

void list_view::delete_items()
{
    as_view(widget())->clear();
}

int list_view::total_items() const
{
    return as_view(widget())->topLevelItemCount();
}

int list_view::selected_index() const
{
    auto* view = as_view(widget());
    // Without a current item the row is -1, so the answer is 0.
    return view->indexOfTopLevelItem(view->currentItem()) + 1;
}

bool list_view::select_item(int index)
{
    auto* view = as_view(widget());
    QTreeWidgetItem* item = view->topLevelItem(index - 1);
    // Unlike in a list box, 0 does not clear the selection: it finds no item and changes nothing.
    if (!item)
        return false;
    view->setCurrentItem(item);
    return true;
}

} // namespace vx
