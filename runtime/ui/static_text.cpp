#include "runtime/ui/static_text.h"

#include "runtime/ui/dispatch.h"

#include <QLabel>
#include <QMouseEvent>

namespace vx {

namespace {

class label : public QLabel {
public:
    explicit label(static_text& owner) : owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            dispatch([&] { owner_.lbuttondown(1, x_units(event), y_units(event)); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        dispatch([&] { owner_.lbuttonup(0, x_units(event), y_units(event)); });
        if (rect().contains(event->position().toPoint()))
            dispatch([&] { owner_.clicked(); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            dispatch([&] { owner_.doubleclicked(); });
    }

private:
    static int x_units(const QMouseEvent* event) { return x_to_units(event->position().toPoint().x()); }
    static int y_units(const QMouseEvent* event) { return y_to_units(event->position().toPoint().y()); }

    static_text& owner_;
};

Qt::Alignment to_qt(alignment align)
{
    switch (align) {
    case alignment::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case alignment::centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

static_text::static_text(control_host& host, QString name) : control(host, std::move(name), new label(*this))
{
    auto* shown = static_cast<QLabel*>(widget());
    shown->setTextFormat(Qt::PlainText);
    shown->setAlignment(to_qt(align_));
    shown->setFocusPolicy(Qt::NoFocus);
}

QString static_text::text() const
{
    return static_cast<QLabel*>(widget())->text();
}

void static_text::set_text(const QString& text)
{
    control::set_text(text);
    static_cast<QLabel*>(widget())->setText(text);
}

void static_text::set_text_alignment(alignment align)
{
    align_ = align;
    static_cast<QLabel*>(widget())->setAlignment(to_qt(align));
}

long static_text::lbuttondown(unsigned /*flags*/, int /*xpos*/, int /*ypos*/)
{
    return 0;
}

long static_text::lbuttonup(unsigned /*flags*/, int /*xpos*/, int /*ypos*/)
{
    return 0;
}

} // namespace vx
