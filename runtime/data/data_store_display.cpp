#include "runtime/data/data_store.h"

#include "runtime/core/format.h"
#include "runtime/data/data_store_rows.h"

namespace vx {

namespace {

/// What a password that holds anything shows, whatever it is and however long; an empty one shows
/// nothing, so that a field waiting for a password looks empty.
const QString hidden_password = QStringLiteral("*********");

std::optional<QString> code_display(const std::vector<code>& codes, const value& held)
{
    for (const code& entry : codes) {
        if (entry.data == held)
            return entry.display;
    }
    return std::nullopt;
}

std::optional<QString> child_display(const data_store& child, const child_list& list, const value& held)
{
    const int data_column = child.definition().column_number(list.data_column);
    const int display_column = child.definition().column_number(list.display_column);
    if (data_column == 0 || display_column == 0)
        return std::nullopt;
    const int row = child.find_item(data_column, held);
    return row == 0 ? std::nullopt : std::optional(child.item(row, display_column).text());
}

} // namespace

QString data_store::display_text(int row, const object_definition& object) const
{
    switch (object.kind) {
    case object_kind::text:
        return object.text_expression.isEmpty() ? object.text : evaluate(object.text_expression, row).text();
    case object_kind::button:
        return object.text;
    case object_kind::compute:
        return format(evaluate(object.text, row), object.format);
    case object_kind::column:
        break;
    default:
        return {};
    }
    const int column = rows_->definition.column_number(object.text);
    if (column == 0 || row < 1 || row > row_count())
        return {};
    const value held = item(row, column);
    if (object.password)
        return held.text().isEmpty() ? QString() : hidden_password;
    if (object.child) {
        if (const data_store* list = child_store(object)) {
            if (std::optional<QString> shown = child_display(*list, *object.child, held))
                return *shown;
        }
    }
    const auto& codes = object.codes.empty() ? rows_->definition.columns[column - 1].codes : object.codes;
    if (object.edit != edit_style::check_box) {
        if (std::optional<QString> shown = code_display(codes, held))
            return *shown;
    }
    return format(held, object.format);
}

data_store* data_store::child(QStringView object_name)
{
    const object_definition* object = rows_->definition.find_object(object_name);
    return object ? child_store(*object) : nullptr;
}

data_store* data_store::child_store(const object_definition& object) const
{
    if (!object.child)
        return nullptr;
    const QString key = object.name.toLower();
    if (const auto found = rows_->children.find(key); found != rows_->children.end())
        return found->second.get();
    auto list = std::make_unique<data_store>();
    if (!list->set_dataobject(object.child->data_object))
        list.reset();
    if (list) {
        // The drop-down's rows are none of this store's.
        list->on_database_error = [this](int code, const QString& text, int /*row*/) {
            return on_database_error && on_database_error(code, text, 0);
        };
        if (rows_->database) {
            list->set_transaction(*rows_->database);
            (void)list->retrieve();
        }
    }
    return rows_->children.emplace(key, std::move(list)).first->second.get();
}

} // namespace vx
