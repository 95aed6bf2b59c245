#include "runtime/ui/mdi_client.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/layered_sheet.h"
#include "runtime/ui/qt/look.h"
#include "runtime/ui/qt/qt_painter.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>

namespace vx {

namespace {

class client_area : public QMdiArea {
public:
    explicit client_area(mdi_client& owner) : owner_(owner)
    {
        // The sheet that was in front last comes back when the one over it closes, not the oldest.
        setActivationOrder(QMdiArea::ActivationHistoryOrder);
        // A sheet that comes back to the front, also because the one over it has closed, comes back
        // as it was arranged.
        connect(this, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sheet) {
            if (sheet)
                qt::fill_again(*sheet);
        });
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        QPainter on(viewport());
        qt::qt_painter drawing(on, {viewport()->width(), viewport()->height()});
        dispatch([&] { owner_.paint(drawing); });
    }

private:
    mdi_client& owner_;
};

} // namespace

mdi_client::mdi_client(control_host& host, QString name)
    : control(host, std::move(name), new client_area(*this))
{
    set_background_colour(colours::workspace);
    widget()->setFocusPolicy(Qt::NoFocus);
}

void mdi_client::redraw_now()
{
    static_cast<QMdiArea*>(widget())->viewport()->repaint();
}

void mdi_client::show_colours(colour /*ink*/, colour fill)
{
    static_cast<QMdiArea*>(widget())->setBackground(qt::to_qcolor(fill));
}

} // namespace vx
