/*
 * Shows one caption through two text objects, t_1 and t_2, which must get the same text and the
 * same width, or the copies drift apart.
 */
#include "furniture/qor_biaoti.h"

#include "furniture/object_modify.h"

qor_biaoti::qor_biaoti(vx::control_host& host, QString name) : qor_datawindow(host, std::move(name))
{
    set_size(1637, 156);
    [[maybe_unused]] const bool shown = set_dataobject(u"dw_biaoti");
}

void qor_biaoti::setbiaoti(const QString& text)
{
    set_object_text(*this, "t_1", text);
    set_object_text(*this, "t_2", text);
}

void qor_biaoti::resized(int sizetype, int newwidth, int newheight)
{
    // The base class handles the resize before the caption is widened.
    qor_datawindow::resized(sizetype, newwidth, newheight);
    set_object_width(*this, "t_1", newwidth);
    set_object_width(*this, "t_2", newwidth);
}
