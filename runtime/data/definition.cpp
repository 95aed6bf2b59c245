#include "runtime/data/definition.h"

#include "runtime/core/text.h"

namespace vx {

const column_definition* data_object::find_column(QStringView column_name) const
{
    for (const auto& column : columns) {
        if (same_name(column.name, column_name))
            return &column;
    }
    return nullptr;
}

const object_definition* data_object::find_object(QStringView object_name) const
{
    for (const auto& object : objects) {
        if (same_name(object.name, object_name))
            return &object;
    }
    return nullptr;
}

int data_object::column_number(QStringView column_name) const
{
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (same_name(columns[index].name, column_name))
            return static_cast<int>(index) + 1;
    }
    return 0;
}

} // namespace vx
