#pragma once

#include "runtime/data/definition.h"

#include <QString>

namespace vx {

/// The object of a data window that an event is about: the column, text or computed field under the
/// pointer, or the edited column. Where the pointer is on no object it is the data window itself, named
/// "datawindow". The handle refers into the definition of the data window's store and is valid for the
/// length of the event that receives it.
struct dwobject {
    QString name = QStringLiteral("datawindow");
    /// "column", "text", "compute", "line", "rectangle", "button", "picture", "report" or "datawindow".
    QString type = QStringLiteral("datawindow");
    /// "header", "detail", "summary" or "footer".
    QString band = QStringLiteral("detail");
    /// Null for the data window itself.
    const object_definition* object = nullptr;

    /// The handle of an object of the definition.
    static dwobject of(const object_definition& object);
    /// The data window itself, in a band.
    static dwobject background(enum band where);
};

/// "header", "detail", "summary" or "footer".
QString band_name(enum band which);

} // namespace vx
