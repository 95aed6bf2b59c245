#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/look.h"

#include <QString>

#include <optional>

/// The framework's look for one kind of control: what its wrapper sets over the runtime control's
/// own defaults when it is made. A field left unset keeps the runtime's default; whoever makes the
/// control may change any of them afterwards. Sizes are in layout units.
struct control_defaults {
    vx::extent size;
    std::optional<vx::font> font;
    std::optional<vx::colour> text_colour;
    std::optional<vx::colour> background;
    std::optional<vx::border_style> border;
    std::optional<QString> text;
    std::optional<QString> pointer;
    bool original_size = false; ///< a picture shows at its own size
    /// The pictures of a control with a list of them: pixels of this RGB colour show what lies behind
    /// (runtime/ui/picture_list.h).
    std::optional<vx::colour> picture_mask;
    /// Where a picture button's label stands in its height; the framework's vtextalign 2 is the
    /// middle.
    std::optional<vx::vertical_alignment> vertical_text;
};

/// The framework's font: 宋体, 10 points, regular.
inline const vx::font framework_font{.points = 10, .face = "宋体"};

// The defaults of each wrapper, by the runtime control that it wraps.
extern const control_defaults checkbox_defaults;
extern const control_defaults commandbutton_defaults;
extern const control_defaults dropdownlistbox_defaults;
extern const control_defaults dropdownpicturelistbox_defaults;
extern const control_defaults editmask_defaults;
extern const control_defaults groupbox_defaults;
extern const control_defaults hscrollbar_defaults;
extern const control_defaults listbox_defaults;
extern const control_defaults listview_defaults;
extern const control_defaults multilineedit_defaults;
extern const control_defaults picture_defaults;
extern const control_defaults picturebutton_defaults;
extern const control_defaults picturehyperlink_defaults;
extern const control_defaults picturelistbox_defaults;
extern const control_defaults radiobutton_defaults;
extern const control_defaults richtextedit_defaults;
extern const control_defaults singlelineedit_defaults;
extern const control_defaults statichyperlink_defaults;
extern const control_defaults statictext_defaults;
extern const control_defaults tab_defaults;
extern const control_defaults treeview_defaults;
extern const control_defaults vscrollbar_defaults;
extern const control_defaults graph_defaults;
