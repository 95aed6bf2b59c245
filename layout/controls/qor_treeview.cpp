#include "layout/controls/qor_treeview.h"

#include "runtime/sql/transaction.h"

#include <vector>

namespace {

/// Codes are measured in the desk's code page, where a Chinese character takes two bytes.
int length_of(const QString& code)
{
    int bytes = 0;
    for (const QChar c : code)
        bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

/// An item on the way from the top to the row last placed, with the length of its code.
struct step {
    vx::tree_handle item;
    int length;
};

} // namespace

qor_treeview::qor_treeview(vx::control_host& host, QString name) : qor_control(host, std::move(name))
{
    set_lines_at_root(true);
    static_cast<void>(add_picture("Cascade!"));
}

qor_treeview::~qor_treeview() = default;

void qor_treeview::setdatastore(const QString& dtstring)
{
    auto store = std::make_unique<vx::data_store>();
    static_cast<void>(store->set_dataobject(dtstring));
    store->set_transaction(vx::sqlca);
    dt_ = std::move(store);
}

void qor_treeview::showview()
{
    if (!dt_)
        return;
    static_cast<void>(delete_item(0));
    static_cast<void>(dt_->retrieve({QStringLiteral("%")}));
    std::vector<step> path;
    for (int row = 1; row <= dt_->row_count(); ++row) {
        const QString code = dt_->item(row, 1).text();
        const int length = length_of(code);
        while (!path.empty() && path.back().length > length - 2)
            path.pop_back();
        const vx::tree_handle parent = path.empty() ? 0 : path.back().item;
        path.push_back({insert_item_last(parent, code + ':' + dt_->item(row, 2).text(), 1), length});
    }
}
