#include "layout/fc_setdatawindowchildwidth.h"

#include "runtime/ui/datawindow.h"

void fc_setdatawindowchildwidth(vx::datawindow& window, const QString& column)
{
    // The list drops from the column's field at its share of the field's width.
    if (window.describe(column + ".dddw.percentwidth") != u"!")
        static_cast<void>(window.modify(column + ".dddw.percentwidth='100'"));
}
