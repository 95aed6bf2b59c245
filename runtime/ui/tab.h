#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/control_host.h"

namespace vx {

/// Pages under tabs. Its controls are its pages: each user object made on a tab becomes a page,
/// labelled with the user object's text. Pages are counted from 1.
class tab : public control, public control_host {
public:
    tab(control_host& host, QString name);

    window& host_window() override { return parent_window(); }
    /// False where there is no such page.
    bool select_tab(int index);
    /// 0 while there is no page.
    int selected_tab() const;
    /// Whether pressing a tab with the mouse gives the tab control the focus; off, the focus stays
    /// where it was, and the keyboard reaches the tabs through the tab order alone.
    bool focus_on_button_down() const { return focus_on_button_down_; }
    void set_focus_on_button_down(bool on);

    virtual void selectionchanged(int /*oldindex*/, int /*newindex*/) {}

protected:
    QWidget* surface() override { return widget(); }
    bool focus_on_click() const override { return focus_on_button_down_; }
    void adopt(control& page) override;
    void release(control& page) override;

private:
    friend class page_watch;
    static void page_resized(control& page);

    int shown_ = 0;
    bool focus_on_button_down_ = false;
};

} // namespace vx
