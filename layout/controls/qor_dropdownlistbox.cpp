/*
 * Runs the inherited focus handling first, then sets the height.
 */
#include "layout/controls/qor_dropdownlistbox.h"

void qor_dropdownlistbox::getfocus()
{
    qor_control::getfocus();
    set_height(focused_height);
}

void qor_dropdownlistbox::losefocus()
{
    qor_control::losefocus();
    set_height(unfocused_height);
}
