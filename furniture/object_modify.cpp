#include "furniture/object_modify.h"

#include "runtime/ui/datawindow.h"

void set_object_text(vx::datawindow& window, const QString& object, const QString& text)
{
    QString quoted = text;
    quoted.replace('~', "~~").replace('\'', "~'").replace('\t', ' ');
    window.modify(QString("%1.text='%2'").arg(object, quoted));
}

void set_object_width(vx::datawindow& window, const QString& object, int width)
{
    window.modify(QString("%1.width=%2").arg(object).arg(width));
}
