#include "runtime/ui/qt/layered_sheet.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace vx::qt {

namespace {

constexpr const char* layered = "vx_layered";

} // namespace

void layer(QMdiSubWindow& sheet)
{
    sheet.setProperty(layered, true);
    sheet.showMaximized();
}

void fill_again(QMdiSubWindow& sheet)
{
    if (!sheet.property(layered).toBool() || !sheet.mdiArea())
        return;
    if (sheet.isMaximized() && sheet.geometry() == sheet.mdiArea()->viewport()->rect())
        return;
    // The area still counts it as maximised: only a change of state lays it out at the full size.
    sheet.showNormal();
    sheet.showMaximized();
}

} // namespace vx::qt
