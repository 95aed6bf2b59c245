/*
 * Shows a named picture in a label and passes left clicks on it to `clicked` and `doubleclicked`.
 * Both setters end in show_picture, which loads the picture afresh and applies the current size
 * rule, so they can be called in either order.
 */
#include "runtime/ui/picture.h"

#include "runtime/paint/picture_library.h"
#include "runtime/ui/dispatch.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace vx {

namespace {

class picture_label : public QLabel {
public:
    explicit picture_label(vx::picture& owner) : owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // A press that is dragged off the picture before the release is no click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            dispatch([this] { owner_.clicked(); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt sends a release before the double click and another after it, so `clicked` runs as
        // well as `doubleclicked`.
        QLabel::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            dispatch([this] { owner_.doubleclicked(); });
    }

private:
    vx::picture& owner_;
};

} // namespace

picture::picture(control_host& host, QString name) : control(host, std::move(name), new picture_label(*this))
{
    widget()->setFocusPolicy(Qt::NoFocus);
    set_background_colour(colours::transparent);
}

void picture::set_picture_name(const QString& name)
{
    picture_ = name;
    show_picture();
}

void picture::set_original_size(bool own_size)
{
    original_size_ = own_size;
    show_picture();
}

void picture::show_picture()
{
    auto* label = static_cast<QLabel*>(widget());
    const QPixmap shown = QPixmap::fromImage(load_picture(picture_));
    label->setPixmap(shown);
    label->setScaledContents(!original_size_);
    // Pixels are converted, as set_size counts in units. A picture that is not found leaves the
    // control's size as it was.
    if (original_size_ && !shown.isNull())
        set_size(x_to_units(shown.width()), y_to_units(shown.height()));
}

picture_hyperlink::picture_hyperlink(control_host& host, QString name) : picture(host, std::move(name))
{
    set_pointer("HyperLink!");
}

} // namespace vx
