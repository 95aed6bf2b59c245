/*
 * Answers describe and modify by turning each path into an owner and an attribute name, then
 * handing the work to the attribute tables. resolve() splits the path at its first dot, and
 * find_owner() finds the data window, object or column before it. describe only reads, falling
 * back from object to column; modify writes through table entries, drops child stores that a
 * change makes stale, and notifies the observer once at the end.
 */
#include "runtime/data/data_store.h"

#include "runtime/core/text.h"
#include "runtime/data/attribute_text.h"
#include "runtime/data/data_store_rows.h"
#include "runtime/data/data_window_attributes.h"
#include "runtime/data/object_attributes.h"

#include <QStringList>

namespace vx {

namespace {

const QString missing = QStringLiteral("!");

/// What the part of a path before its attribute names.
struct attribute_owner {
    bool data_window = false;
    // Null for a column that no object shows; `column` is then still set. For the data window
    // itself, both are null.
    object_definition* object = nullptr;
    const column_definition* column = nullptr;
    // Counts from 1; 0 means that no column is involved.
    int column_number = 0;
};

/// The column object that stands for a column: the one named after it, else the first that shows it.
object_definition* column_object(data_object& definition, const column_definition& column)
{
    object_definition* first = nullptr;
    for (auto& object : definition.objects) {
        if (object.kind != object_kind::column || !same_name(object.text, column.name))
            continue;
        // A namesake wins even when it comes after other objects that show the same column, so the
        // search cannot stop at the first match.
        if (same_name(object.name, column.name))
            return &object;
        if (!first)
            first = &object;
    }
    return first;
}

/// "DataWindow", "#n", an object's name or a column's name.
std::optional<attribute_owner> find_owner(data_object& definition, QStringView name)
{
    // Tested before the objects, so an object with this name cannot be reached by it.
    if (same_name(name, u"datawindow"))
        return attribute_owner{true};
    attribute_owner owner;
    if (name.startsWith('#')) {
        bool number = false;
        owner.column_number = name.mid(1).toString().toInt(&number);
        // Checked before the number is used as an index: "#0", "#x" and, with 4 columns, "#5" name
        // nothing.
        if (!number || owner.column_number < 1 ||
            owner.column_number > static_cast<int>(definition.columns.size()))
            return std::nullopt;
        owner.column = &definition.columns[owner.column_number - 1];
        owner.object = column_object(definition, *owner.column);
        return owner;
    }
    // Object names go before column names, so a label named like a column hides that column here.
    for (auto& object : definition.objects) {
        if (same_name(object.name, name)) {
            owner.object = &object;
            break;
        }
    }
    // A column object leads to the column in its `text`, which may differ from the object's own
    // name. Another kind of object leads to no column; with no object at all, the name itself is
    // tried as a column.
    const QStringView column_name = owner.object && owner.object->kind == object_kind::column
                                        ? QStringView(owner.object->text)
                                    : owner.object ? QStringView()
                                                   : name;
    if (!column_name.isEmpty())
        owner.column_number = definition.column_number(column_name);
    if (owner.column_number > 0)
        owner.column = &definition.columns[owner.column_number - 1];
    if (!owner.object && !owner.column)
        return std::nullopt;
    return owner;
}

/// The owner and the attribute of a path: "a.b.c" is attribute "b.c" of "a".
std::optional<std::pair<attribute_owner, QStringView>> resolve(data_object& definition, QStringView path)
{
    const qsizetype dot = path.indexOf('.');
    // Refuses a path without a dot and one that starts with a dot, as neither names an owner.
    if (dot <= 0)
        return std::nullopt;
    std::optional<attribute_owner> owner = find_owner(definition, path.left(dot));
    if (!owner)
        return std::nullopt;
    // The attribute is a view into `path` and the owner points into the definition, so both must
    // outlive the result.
    return std::pair{*owner, path.mid(dot + 1)};
}

} // namespace

QString data_store::describe(QStringView attributes) const
{
    QStringList answers;
    for (const QString& request : describe_requests(attributes))
        answers << describe_one(request);
    return answers.join('\n');
}

QString data_store::describe_one(QStringView request) const
{
    // Tried first, because an expression may contain dots that resolve() would take for the end of
    // a name.
    if (const std::optional<evaluate_request> evaluation = read_evaluate_request(request)) {
        // evaluate() gives null for a malformed expression, just as a valid one may, so only this
        // check can tell them apart and answer "!".
        if (!parsed(evaluation->expression))
            return missing;
        return evaluate(evaluation->expression, evaluation->row).text();
    }
    // Resolving changes nothing; the definition is written only through modify.
    data_object& definition = rows_->definition;
    const auto resolved = resolve(definition, request);
    if (!resolved)
        return missing;
    const auto& [owner, attribute] = *resolved;
    if (owner.data_window) {
        const auto* entry = find_attribute(data_window_attributes(), attribute);
        return entry ? entry->read(definition) : missing;
    }
    // "#n.Name" names the column, also where the object that shows it is named otherwise.
    const bool by_number = request.startsWith('#');
    // For "#2.Name" the object is passed over and the column answers. Other attributes that the
    // object lacks also fall through to the column.
    if (owner.object && !(by_number && same_name(attribute, u"name"))) {
        if (const auto* entry = find_object_attribute(*owner.object, attribute))
            return entry->read(*owner.object);
    }
    if (owner.column) {
        if (std::optional<QString> answer = describe_column(*owner.column, owner.column_number, attribute))
            return *answer;
    }
    return missing;
}

QString data_store::modify(QStringView assignments)
{
    const modify_text read = read_modify_text(assignments);
    const expression_check well_formed = [this](QStringView formula) { return parsed(formula).has_value(); };
    QString refusal;
    bool changed = false;
    for (const assignment& next : read.assignments) {
        // Resolved afresh for each assignment, because an earlier write is handed the whole
        // definition and could leave older pointers into it dangling.
        const auto resolved = resolve(rows_->definition, next.path);
        if (!resolved) {
            refusal = QStringLiteral("unknown object in %1").arg(next.path);
            break;
        }
        const auto& [owner, attribute] = *resolved;
        QString answer;
        if (owner.data_window) {
            const auto* entry = find_attribute(data_window_attributes(), attribute);
            answer = !entry          ? QStringLiteral("unknown attribute %1").arg(next.path)
                     : !entry->write ? QStringLiteral("%1 cannot be changed").arg(next.path)
                                     : entry->write(rows_->definition, next.value, well_formed);
        } else {
            // A column that no object shows can be described but not modified, as writes go
            // through an object.
            const auto* entry = owner.object ? find_object_attribute(*owner.object, attribute) : nullptr;
            answer = !entry          ? QStringLiteral("unknown attribute %1").arg(next.path)
                     : !entry->write ? QStringLiteral("%1 cannot be changed").arg(next.path)
                                     : entry->write(*owner.object, next.value, well_formed);
            // The child store was built from the old settings. Erasing it makes the next use build
            // another; the key is the object's name in lower case.
            if (answer.isEmpty() && attribute.startsWith(u"dddw.", Qt::CaseInsensitive))
                rows_->children.erase(owner.object->name.toLower());
        }
        if (!answer.isEmpty()) {
            refusal = answer;
            break;
        }
        changed = true;
    }
    // A syntax error lies after the assignments that were read, so it is reported only when all of
    // those were accepted.
    if (refusal.isEmpty())
        refusal = read.error;
    // One call covers the whole text, and it is made after a refusal too if earlier assignments
    // took effect.
    if (changed && rows_->observer)
        rows_->observer->definition_changed();
    return refusal;
}

} // namespace vx
