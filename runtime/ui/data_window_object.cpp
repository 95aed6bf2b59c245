/*
 * Turns an object of the definition, or a bare band, into the name, type and band strings that
 * event handlers read. `of` and `background` both take the band's string from `band_name`, and
 * only `of` sets the pointer, so a null `object` marks the data window itself.
 */
#include "runtime/ui/data_window_object.h"

namespace vx {

namespace {

QString kind_name(object_kind kind)
{
    switch (kind) {
    case object_kind::text:
        return QStringLiteral("text");
    case object_kind::column:
        return QStringLiteral("column");
    case object_kind::compute:
        return QStringLiteral("compute");
    case object_kind::line:
        return QStringLiteral("line");
    case object_kind::rectangle:
        return QStringLiteral("rectangle");
    case object_kind::button:
        return QStringLiteral("button");
    case object_kind::picture:
        return QStringLiteral("picture");
    case object_kind::report:
        return QStringLiteral("report");
    }
    // A kind that matches no case gets the type string of the data window itself.
    return QStringLiteral("datawindow");
}

} // namespace

QString band_name(enum band which)
{
    switch (which) {
    case band::header:
        return QStringLiteral("header");
    case band::summary:
        return QStringLiteral("summary");
    case band::footer:
        return QStringLiteral("footer");
    case band::detail:
        break;
    }
    return QStringLiteral("detail");
}

dwobject dwobject::of(const object_definition& object)
{
    return {object.name, kind_name(object.kind), band_name(object.band), &object};
}

dwobject dwobject::background(enum band where)
{
    // Name, type and pointer keep the struct's defaults: band::footer gives "datawindow",
    // "datawindow", "footer" and null.
    dwobject itself;
    itself.band = band_name(where);
    return itself;
}

} // namespace vx
