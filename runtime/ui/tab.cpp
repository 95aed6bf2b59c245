#include "runtime/ui/tab.h"

#include "runtime/ui/dispatch.h"

#include <QEvent>
#include <QTabWidget>

namespace vx {

namespace {

QTabWidget* as_tab(QWidget* widget)
{
    return static_cast<QTabWidget*>(widget);
}

} // namespace

/// Tells a page its size whenever the tab lays it out.
class page_watch : public QObject {
public:
    page_watch(control& page, QObject* widget) : QObject(widget), page_(page), widget_(widget) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == widget_)
            tab::page_resized(page_);
        return false;
    }

private:
    control& page_;
    QObject* widget_;
};

tab::tab(control_host& host, QString name) : control(host, std::move(name), new QTabWidget)
{
    auto* pages = as_tab(widget());
    show_focus_policy();
    QObject::connect(pages, &QTabWidget::currentChanged, [this](int index) {
        const int old = shown_;
        shown_ = index + 1;
        if (old != shown_)
            dispatch([&] { selectionchanged(old, shown_); });
    });
}

bool tab::select_tab(int index)
{
    if (index < 1 || index > static_cast<int>(controls().size()))
        return false;
    as_tab(widget())->setCurrentIndex(index - 1);
    return true;
}

int tab::selected_tab() const
{
    return as_tab(widget())->currentIndex() + 1;
}

void tab::set_focus_on_button_down(bool on)
{
    focus_on_button_down_ = on;
    show_focus_policy();
}

void tab::adopt(control& page)
{
    page.widget()->installEventFilter(new page_watch(page, page.widget()));
    as_tab(widget())->addTab(page.widget(), page.text());
}

void tab::release(control& page)
{
    auto* pages = as_tab(widget());
    pages->removeTab(pages->indexOf(page.widget()));
}

void tab::page_resized(control& page)
{
    const QRect at = page.widget()->geometry();
    page.place_ = {x_to_units(at.x()), y_to_units(at.y()), x_to_units(at.width()), y_to_units(at.height())};
    dispatch([&] { page.resize(0, page.place_.width, page.place_.height); });
}

} // namespace vx
