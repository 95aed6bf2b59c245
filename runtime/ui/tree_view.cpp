#include "runtime/ui/tree_view.h"

#include "runtime/ui/dispatch.h"

#include <QIcon>
#include <QTreeWidget>

#include <functional>

namespace vx {

namespace {

QTreeWidget* as_tree(QWidget* widget)
{
    return static_cast<QTreeWidget*>(widget);
}

constexpr int handle_role = Qt::UserRole;
constexpr int picture_role = Qt::UserRole + 1;

} // namespace

tree_view::tree_view(control_host& host, QString name) : control(host, std::move(name), new QTreeWidget)
{
    auto* tree = as_tree(widget());
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(lines_at_root_);
    tree->setFocusPolicy(Qt::ClickFocus);
    set_background_colour(colours::white);
    QObject::connect(tree, &QTreeWidget::currentItemChanged,
                     [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                         dispatch([&] { selectionchanged(handle_of(before), handle_of(now)); });
                     });
    QObject::connect(tree, &QTreeWidget::itemClicked,
                     [this](QTreeWidgetItem* item) { dispatch([&] { clicked(handle_of(item)); }); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked,
                     [this](QTreeWidgetItem* item) { dispatch([&] { doubleclicked(handle_of(item)); }); });
}

tree_view::~tree_view() = default;

int tree_view::add_picture(const QString& name)
{
    return pictures_.add(name);
}

QTreeWidgetItem* tree_view::item(tree_handle handle) const
{
    const auto found = items_.find(handle);
    return found == items_.end() ? nullptr : found->second;
}

tree_handle tree_view::handle_of(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, handle_role).toInt() : no_item;
}

tree_handle tree_view::insert_item_last(tree_handle parent, const QString& label, int picture)
{
    QTreeWidgetItem* above = parent == 0 ? nullptr : item(parent);
    if (parent != 0 && !above)
        return no_item;
    auto* made = above ? new QTreeWidgetItem(above, QStringList{label})
                       : new QTreeWidgetItem(as_tree(widget()), QStringList{label});
    const tree_handle handle = next_handle_++;
    made->setData(0, handle_role, handle);
    made->setData(0, picture_role, picture);
    if (const QIcon shown = pictures_.icon(picture); !shown.isNull())
        made->setIcon(0, shown);
    items_[handle] = made;
    return handle;
}

bool tree_view::delete_item(tree_handle handle)
{
    if (handle == 0) {
        items_.clear();
        as_tree(widget())->clear();
        return true;
    }
    QTreeWidgetItem* gone = item(handle);
    if (!gone)
        return false;
    const std::function<void(QTreeWidgetItem*)> forget = [&](QTreeWidgetItem* below) {
        items_.erase(handle_of(below));
        for (int i = 0; i < below->childCount(); ++i)
            forget(below->child(i));
    };
    forget(gone);
    delete gone;
    return true;
}

tree_handle tree_view::find_item(tree_navigation where, tree_handle from) const
{
    auto* tree = as_tree(widget());
    if (where == tree_navigation::root || where == tree_navigation::first_visible)
        return handle_of(tree->topLevelItem(0));
    if (where == tree_navigation::current)
        return handle_of(tree->currentItem());
    QTreeWidgetItem* at = item(from);
    if (!at)
        return no_item;
    QTreeWidgetItem* parent = at->parent();
    const auto sibling = [&](int step) -> QTreeWidgetItem* {
        const int index = parent ? parent->indexOfChild(at) : tree->indexOfTopLevelItem(at);
        return parent ? parent->child(index + step) : tree->topLevelItem(index + step);
    };
    switch (where) {
    case tree_navigation::next:
        return handle_of(sibling(1));
    case tree_navigation::previous:
        return handle_of(sibling(-1));
    case tree_navigation::parent:
        return handle_of(parent);
    case tree_navigation::child:
        return handle_of(at->child(0));
    case tree_navigation::next_visible:
        return handle_of(tree->itemBelow(at));
    case tree_navigation::previous_visible:
        return handle_of(tree->itemAbove(at));
    default:
        return no_item;
    }
}

QString tree_view::label(tree_handle handle) const
{
    const QTreeWidgetItem* at = item(handle);
    return at ? at->text(0) : QString();
}

bool tree_view::set_label(tree_handle handle, const QString& label)
{
    QTreeWidgetItem* at = item(handle);
    if (at)
        at->setText(0, label);
    return at != nullptr;
}

int tree_view::picture_index(tree_handle handle) const
{
    const QTreeWidgetItem* at = item(handle);
    return at ? at->data(0, picture_role).toInt() : 0;
}

bool tree_view::expand_item(tree_handle handle)
{
    QTreeWidgetItem* at = item(handle);
    if (at)
        at->setExpanded(true);
    return at != nullptr;
}

bool tree_view::collapse_item(tree_handle handle)
{
    QTreeWidgetItem* at = item(handle);
    if (at)
        at->setExpanded(false);
    return at != nullptr;
}

bool tree_view::is_expanded(tree_handle handle) const
{
    const QTreeWidgetItem* at = item(handle);
    return at && at->isExpanded();
}

bool tree_view::select_item(tree_handle handle)
{
    QTreeWidgetItem* at = item(handle);
    if (at)
        as_tree(widget())->setCurrentItem(at);
    return at != nullptr;
}

tree_handle tree_view::selected_item() const
{
    return handle_of(as_tree(widget())->currentItem());
}

void tree_view::set_lines_at_root(bool lines)
{
    lines_at_root_ = lines;
    as_tree(widget())->setRootIsDecorated(lines);
}

} // namespace vx
