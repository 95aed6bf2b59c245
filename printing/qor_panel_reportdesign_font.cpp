#include "printing/qor_panel_reportdesign_font.h"

#include <array>

namespace {

/// A button of the toolbar: a built-in picture, no caption.
void picture_only(qor_picturebutton& button, int x, const char* picture, int tab_order)
{
    button.set_text({});
    button.set_picture_name(picture);
    button.set_position(x, 4);
    button.set_size(101, 88);
    button.set_tab_order(tab_order);
}

} // namespace

qor_panel_reportdesign_font::qor_panel_reportdesign_font(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), ddlb_2(*this, "ddlb_2"), sle_1(*this, "sle_1"),
      ddlb_1(*this, "ddlb_1"), pb_6(*this, "pb_6"), pb_5(*this, "pb_5"), pb_4(*this, "pb_4"),
      pb_3(*this, "pb_3"), pb_2(*this, "pb_2"), pb_1(*this, "pb_1")
{
    set_size(2912, 116);
    sle_1.set_position(0, 4);
    sle_1.set_tab_order(10);
    ddlb_1.set_position(466, 4);
    ddlb_1.set_tab_order(20);
    ddlb_2.set_position(1074, 4);
    ddlb_2.set_width(329);
    ddlb_2.set_tab_order(20);
    picture_only(pb_6, 1417, "Bold!", 10);
    picture_only(pb_5, 1531, "Italic!", 20);
    picture_only(pb_4, 1646, "Underline!", 20);
    picture_only(pb_1, 1760, "Center!", 10);
    picture_only(pb_2, 1874, "Justify!", 10);
    picture_only(pb_3, 1989, "Left!", 20);
}
