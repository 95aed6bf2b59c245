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
    /// Labels the page with the text of its user object again, after that changed.
    void refresh_labels();

    virtual void selectionchanged(int /*oldindex*/, int /*newindex*/) {}

protected:
    QWidget* surface() override { return widget(); }
    void adopt(control& page) override;
    void release(control& page) override;

private:
    friend class page_watch;
    static void page_resized(control& page);

    int shown_ = 0;
};

} // namespace vx
