#include "runtime/data/definition.h"

#include <QHash>

namespace vx {

namespace {

// Keyed by the lower-cased name, so that a screen may name its data object in any case.
QHash<QString, std::function<data_object()>>& registry()
{
    static QHash<QString, std::function<data_object()>> makers;
    return makers;
}

} // namespace

void register_data_object(const QString& name, std::function<data_object()> make)
{
    registry().insert(name.toLower(), std::move(make));
}

std::optional<data_object> find_data_object(QStringView name)
{
    const auto found = registry().constFind(name.toString().toLower());
    if (found == registry().constEnd())
        return std::nullopt;
    data_object made = found.value()();
    if (made.name.isEmpty())
        made.name = name.toString();
    return made;
}

} // namespace vx
