#include "runtime/ui/printer_setup.h"

#include "runtime/ui/qt/activation.h"
#include "runtime/ui/qt/dialog_owner.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace vx {

bool printer_setup()
{
    QWidget* owner = qt::dialog_owner();
    // Declared first, so that it acts once the dialog has gone.
    const qt::activation_return back;
    QPrinter printer;
    QPageSetupDialog dialog(&printer, owner);
    dialog.setObjectName("printer_setup");
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vx
