#include "printing/qor_panel_reportdesign_dwobject.h"

#include "records/constraint_codes.h"

namespace {

struct palette_entry {
    const char* picture;
    int tab_order;
};

// From the top: the objects, then the borders.
constexpr std::array<palette_entry, qor_panel_reportdesign_dwobject::button_count> entries{{
    {"StaticText!", 10},
    {"PictureButton!", 30},
    {"Picture!", 40},
    {"GroupBox!", 10},
    {"Line!", 20},
    {"Oval!", 30},
    {"Rectangle!", 40},
    {"RoundRectangle!", 50},
    {"PlaceColumn5!", 60},
    {"Compute5!", 70},
    {"Graph!", 40},
    {"Average!", 50},
    {"Count!", 50},
    {"ComputePage5!", 60},
    {"ComputeSum!", 70},
    {"ComputeToday5!", 80},
    {"Border3DLowered!", 50},
    {"Border3DRaised!", 60},
    {"BorderBox!", 70},
    {"BorderNone!", 80},
    {"BorderShadowBox!", 80},
    {"BorderUnderline!", 90},
}};

// The drawing objects, from the top, can be dragged off the palette.
constexpr int draggable_rows = 8;

} // namespace

qor_panel_reportdesign_dwobject::qor_panel_reportdesign_dwobject(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), pb_1(*this, "pb_1"), pb_3(*this, "pb_3"), pb_4(*this, "pb_4"),
      pb_8(*this, "pb_8"), pb_7(*this, "pb_7"), pb_6(*this, "pb_6"), pb_5(*this, "pb_5"), pb_2(*this, "pb_2"),
      pb_9(*this, "pb_9"), pb_10(*this, "pb_10"), pb_14(*this, "pb_14"), pb_15(*this, "pb_15"),
      pb_13(*this, "pb_13"), pb_12(*this, "pb_12"), pb_11(*this, "pb_11"), pb_16(*this, "pb_16"),
      pb_18(*this, "pb_18"), pb_19(*this, "pb_19"), pb_20(*this, "pb_20"), pb_21(*this, "pb_21"),
      pb_17(*this, "pb_17"), pb_22(*this, "pb_22")
{
    set_size(155, 2056);
    const std::array<qor_picturebutton*, button_count> shown = buttons();
    for (int row = 1; row <= button_count; ++row) {
        qor_picturebutton& button = *shown[static_cast<std::size_t>(row) - 1];
        const palette_entry& entry = entries[static_cast<std::size_t>(row) - 1];
        button.set_text({});
        button.set_picture_name(entry.picture);
        button.set_position(14, 4 + 92 * (row - 1));
        button.set_size(101, 88);
        button.set_tab_order(entry.tab_order);
        button.set_drag_auto(row <= draggable_rows);
        button.set_bring_to_top(true);
        button.constraint() = {.position_y = static_cast<std::int16_t>(row),
                               .position_x = 1,
                               .position_width = 1,
                               .position_height = 1,
                               .weight_x = 1,
                               .weight_y = 1,
                               .area_anchor = anchor::centre,
                               .area_fill = fill::none,
                               .object_width = 101,
                               .object_height = 88};
    }
}

void qor_panel_reportdesign_dwobject::constructor()
{
    qor_panel::constructor();
    setconstraint();
}

std::array<qor_picturebutton*, qor_panel_reportdesign_dwobject::button_count>
qor_panel_reportdesign_dwobject::buttons()
{
    return {&pb_1,  &pb_3,  &pb_4,  &pb_8,  &pb_7,  &pb_6,  &pb_5,  &pb_2,  &pb_9,  &pb_10, &pb_14,
            &pb_15, &pb_13, &pb_12, &pb_11, &pb_16, &pb_18, &pb_19, &pb_20, &pb_21, &pb_17, &pb_22};
}
