#include "bench/settlement_sheet.h"

#include "bench/shown_window.h"
#include "runtime/ui/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace bench {

namespace {

QString sheet_of(const desk::settlement_kind& kind)
{
    if (&kind == &desk::daily_settlement)
        return "win_meirijiezhang";
    if (&kind == &desk::monthly_settlement)
        return "win_meiyuejiezhang";
    return "win_meinianjiezhang";
}

/// The operator at the dialogs that a settlement opens in its own event loops: confirms the date
/// picker and declines printing. Counts what it answered.
class operator_at_dialogs {
public:
    operator_at_dialogs()
    {
        answering_.setInterval(0);
        QObject::connect(&answering_, &QTimer::timeout, [this] { answer(); });
        answering_.start();
    }

    /// Throws where the settlement did not reach the question whether to print.
    void check() const
    {
        if (!said_.isEmpty())
            throw std::runtime_error("the desk says: " + said_.toStdString());
        if (!picker_confirmed_ || !print_declined_)
            throw std::runtime_error("the settlement did not go through");
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "否(&N)") {
                    print_declined_ = true;
                    button->click();
                    return;
                }
            }
            // Anything else the desk says is a failure of the benchmark, told once the command is back.
            said_ = box->text();
            box->buttons().front()->click();
            return;
        }
        if (auto* confirm = modal->findChild<QAbstractButton*>("pb_1");
            confirm && (modal->objectName() == "win_jiezhangshijian" ||
                        modal->findChild<QWidget*>("win_jiezhangshijian"))) {
            picker_confirmed_ = true;
            confirm->click();
        }
    }

    QTimer answering_;
    bool picker_confirmed_ = false;
    bool print_declined_ = false;
    QString said_;
};

} // namespace

settlement_sheet::settlement_sheet(const desk::settlement_kind& kind)
    : class_name_(sheet_of(kind)),
      window_(dynamic_cast<desk::settlement_sheet*>(vx::open_window(class_name_)))
{
    if (!window_)
        throw std::runtime_error("the settlement sheet does not open");
    repaint_window(class_name_);
}

settlement_sheet::~settlement_sheet()
{
    vx::close_window(*window_);
    QApplication::processEvents();
}

int settlement_sheet::settle()
{
    {
        operator_at_dialogs at_dialogs;
        window_->uo().conditions_command("J");
        at_dialogs.check();
    }
    repaint_window(class_name_);
    return window_->uo().tongji.row_count();
}

void settlement_sheet::propose()
{
    window_->uo().conditions().tiaojian.propose();
}

} // namespace bench
