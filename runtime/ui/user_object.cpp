#include "runtime/ui/user_object.h"

#include "runtime/ui/user_object_scrolling.h"

#include <QFrame>
#include <QWheelEvent>

namespace vx {

namespace {

/// The user object's widget: the wheel over it, or over a control of it that lets the wheel pass,
/// turns its scroll bar.
class scrolled_frame : public QFrame {
public:
    explicit scrolled_frame(const std::unique_ptr<user_object_scrolling>& scrolling) : scrolling_(scrolling)
    {
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (scrolling_ && scrolling_->wheel(*event))
            return;
        QFrame::wheelEvent(event);
    }

private:
    const std::unique_ptr<user_object_scrolling>& scrolling_;
};

} // namespace

user_object::user_object(control_host& host, QString name)
    : control(host, std::move(name), new scrolled_frame(scrolling_))
{
}

user_object::~user_object() = default;

user_object_scrolling& user_object::scrolling()
{
    if (!scrolling_)
        scrolling_ = std::make_unique<user_object_scrolling>(*this);
    return *scrolling_;
}

bool user_object::horizontal_scroll_bar() const
{
    return scrolling_ && scrolling_->shown(user_object_scrolling::across);
}

bool user_object::vertical_scroll_bar() const
{
    return scrolling_ && scrolling_->shown(user_object_scrolling::down);
}

void user_object::set_horizontal_scroll_bar(bool shown)
{
    scrolling().show(user_object_scrolling::across, shown);
}

void user_object::set_vertical_scroll_bar(bool shown)
{
    scrolling().show(user_object_scrolling::down, shown);
}

void user_object::set_horizontal_steps(scroll_steps steps)
{
    scrolling().set_steps(user_object_scrolling::across, steps);
}

void user_object::set_vertical_steps(scroll_steps steps)
{
    scrolling().set_steps(user_object_scrolling::down, steps);
}

int user_object::horizontal_scroll_position() const
{
    return scrolling_ ? scrolling_->position(user_object_scrolling::across) : 0;
}

int user_object::vertical_scroll_position() const
{
    return scrolling_ ? scrolling_->position(user_object_scrolling::down) : 0;
}

int user_object::horizontal_scroll_limit() const
{
    return scrolling_ ? scrolling_->limit(user_object_scrolling::across) : 0;
}

int user_object::vertical_scroll_limit() const
{
    return scrolling_ ? scrolling_->limit(user_object_scrolling::down) : 0;
}

void user_object::adopt(control& child)
{
    control_host::adopt(child);
    if (scrolling_)
        scrolling_->raise_bars();
}

void user_object::placed(control& /*child*/)
{
    if (scrolling_)
        scrolling_->refresh();
}

void user_object::place_widget()
{
    control::place_widget();
    if (scrolling_)
        scrolling_->refresh();
}

void user_object::show_border(border_style style)
{
    control::show_border(style);
    if (scrolling_)
        scrolling_->refresh();
}

} // namespace vx
