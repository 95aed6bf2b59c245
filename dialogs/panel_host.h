#pragma once

#include "dialogs/qor_window.h"

#include <QString>

/// A window of its own for one panel of the framework, which it keeps filling the client area at
/// every size: each new size goes to the panel unchanged, the width first and then the height, so
/// that the panel lays its children out for each. The window owns the panel, which is its only
/// control and lies at its top-left corner; it takes no parameter and answers nothing.
///
/// `Panel` is a panel class of the framework, made as every control is, on a host under a name.
template <class Panel>
class panel_host : public qor_window {
public:
    Panel& panel() { return panel_; }

    void resize(int sizetype, int newwidth, int newheight) override
    {
        qor_window::resize(sizetype, newwidth, newheight);
        panel_.set_width(newwidth);
        panel_.set_height(newheight);
    }

protected:
    panel_host(QString title, vx::extent size, QString panel_name)
        : qor_window(std::move(title), size), panel_(*this, std::move(panel_name))
    {
        panel_.set_position(0, 0);
        panel_.set_tab_order(20);
    }

private:
    Panel panel_;
};
