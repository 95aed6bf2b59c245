/*
 * Builds one-property modify strings, such as t_1.width=1637; text goes through modify_value
 * first, while a width is put in as a plain number.
 */
#include "furniture/object_modify.h"

#include "runtime/data/attribute_text.h"
#include "runtime/ui/datawindow.h"

void set_object_text(vx::datawindow& window, const QString& object, const QString& text)
{
    window.modify(object + ".text=" + vx::modify_value(text));
}

void set_object_width(vx::datawindow& window, const QString& object, int width)
{
    window.modify(QString("%1.width=%2").arg(object).arg(width));
}
