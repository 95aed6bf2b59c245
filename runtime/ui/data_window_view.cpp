/*
 * Passes the paint, mouse, size, scroll and focus events of a Qt scroll area on to the attached
 * data window. Each handler tests the owner first, since events can come before `attach` or after
 * `detach`.
 */
#include "runtime/ui/data_window_view.h"

#include "runtime/ui/datawindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace vx {

data_window_view::data_window_view()
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(16);
    viewport()->setAutoFillBackground(false);
    // Qt no longer clears the viewport before a paint event, so `paint` has to cover the whole
    // exposed area or old pixels stay.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void data_window_view::paintEvent(QPaintEvent* event)
{
    if (!owner_)
        return;
    QPainter painter(viewport());
    owner_->paint(painter, event->rect());
}

void data_window_view::mousePressEvent(QMouseEvent* event)
{
    if (owner_ && event->button() == Qt::LeftButton)
        owner_->mouse_pressed(event->position().toPoint(), false);
}

void data_window_view::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt has already sent the first click of the pair to mousePressEvent, so the owner hears false
    // and then true.
    if (owner_ && event->button() == Qt::LeftButton)
        owner_->mouse_pressed(event->position().toPoint(), true);
}

void data_window_view::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (owner_)
        owner_->view_resized();
}

void data_window_view::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The bar counts from 0 and rows from 1: value 9 puts row 10 at the top. A horizontal move
    // arrives here too, with the row unchanged.
    if (owner_)
        owner_->scrolled_to(verticalScrollBar()->value() + 1);
}

void data_window_view::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (owner_)
        owner_->focus_entered();
}

} // namespace vx
