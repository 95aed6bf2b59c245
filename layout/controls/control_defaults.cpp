/*
 * Gives each kind of runtime control its starting look as one constant, for the control's wrapper
 * to apply when the control is made. The longer rows fill control_defaults by position: size,
 * font, text colour, background, border, text, pointer, original size, picture mask, vertical
 * text. A field inserted or moved in the struct therefore shifts their values. Empty braces in a
 * row leave that field unset, so that the runtime's own default stays. Rows that set few scattered
 * fields name them instead.
 */
#include "layout/controls/control_defaults.h"

namespace {

using vx::border_style;
namespace colours = vx::colours;

// Must stand above statichyperlink_defaults, which copies it: the objects of one file are
// initialised in the order of their definitions.
const vx::font underlined_font{.points = 10, .underline = true, .face = "宋体"};

} // namespace

// clang-format off
const control_defaults checkbox_defaults{{457, 92}, framework_font, colours::window_text, colours::button_face, {}, "none"};
const control_defaults commandbutton_defaults{{274, 100}, framework_font, {}, {}, {}, "TEXT"};
const control_defaults dropdownlistbox_defaults{{603, 80}, framework_font, colours::window_text, {}, border_style::lowered};
// Text and pointer stay unset; the false repeats the default of original_size only to reach
// picture_mask behind it.
const control_defaults dropdownpicturelistbox_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered, {}, {}, false, colours::transparent};
// "none" is a text that is set, unlike the empty braces, which set nothing.
const control_defaults editmask_defaults{{494, 80}, framework_font, colours::window_text, {}, border_style::lowered, "none"};
const control_defaults groupbox_defaults{{549, 452}, framework_font, colours::window_text, colours::button_face, {}, "none"};
const control_defaults hscrollbar_defaults{{311, 68}};
const control_defaults listbox_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered};
const control_defaults listview_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered, {}, {}, false, colours::transparent};
const control_defaults multilineedit_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered, "none"};
const control_defaults picture_defaults{.size = {165, 144}, .original_size = true};
// Both colours, the border, the pointer and the mask stay with the runtime.
const control_defaults picturebutton_defaults{{288, 108}, framework_font, {}, {}, {}, "TEXT", {}, true, {}, vx::vertical_alignment::centre};
const control_defaults picturehyperlink_defaults{.size = {165, 144}, .pointer = "HyperLink!", .original_size = true};
const control_defaults picturelistbox_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered, {}, {}, false, colours::transparent};
const control_defaults radiobutton_defaults{{457, 92}, framework_font, colours::window_text, colours::button_face, {}, "none"};
const control_defaults richtextedit_defaults{.size = {411, 432}, .border = border_style::lowered};
const control_defaults singlelineedit_defaults{{457, 80}, framework_font, colours::window_text, {}, border_style::lowered, "none"};
const control_defaults statichyperlink_defaults{{457, 72}, underlined_font, colours::link, colours::button_face, {}, "none", "HyperLink!"};
const control_defaults statictext_defaults{{457, 72}, framework_font, colours::window_text, colours::button_face, {}, "none"};
const control_defaults tab_defaults{.size = {1152, 864}, .font = framework_font, .background = colours::button_face};
// The mask is a light grey here, where the other controls with picture lists have transparent.
const control_defaults treeview_defaults{{549, 452}, framework_font, colours::window_text, {}, border_style::lowered, {}, {}, false, vx::rgb(192, 192, 192)};
const control_defaults vscrollbar_defaults{{78, 272}};
const control_defaults graph_defaults{.size = {1006, 720}, .text_colour = colours::window_text, .border = border_style::lowered};
// clang-format on
