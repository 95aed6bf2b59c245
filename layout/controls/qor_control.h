#pragma once

#include "layout/constraint_variables.h"
#include "layout/controls/control_defaults.h"
#include "runtime/ui/picture.h"

#include <concepts>

/// A runtime control of the framework: the control with the 14 constraint variables, through which
/// a qor_panel places it, and the framework's look for its kind, set when it is made. Every wrapper
/// of the framework is one of these; the few with behaviour of their own derive from it.
template <class Runtime, const control_defaults& Look>
class qor_control : public Runtime, public constraint_variables {
public:
    qor_control(vx::control_host& host, QString name) : Runtime(host, std::move(name)) { apply(Look); }

private:
    void apply(const control_defaults& look)
    {
        if (look.font)
            this->set_font(*look.font);
        if (look.text_colour)
            this->set_text_colour(*look.text_colour);
        if (look.background)
            this->set_background_colour(*look.background);
        if (look.border)
            this->set_border(*look.border);
        if (look.text)
            this->set_text(*look.text);
        if (look.pointer)
            this->set_pointer(*look.pointer);
        if constexpr (std::derived_from<Runtime, vx::picture>)
            this->set_original_size(look.original_size);
        if constexpr (requires(Runtime & made) { made.set_picture_mask_colour(vx::colour{}); })
            if (look.picture_mask)
                this->set_picture_mask_colour(*look.picture_mask);
        if constexpr (requires(Runtime & made) {
                          made.set_vertical_text_alignment(vx::vertical_alignment{});
                      })
            if (look.vertical_text)
                this->set_vertical_text_alignment(*look.vertical_text);
        this->set_size(look.size.width, look.size.height);
    }
};
