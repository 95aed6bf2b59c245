/*
 * Edits masked text by building a calendar, number or text mask from the pattern and kind on every
 * call and passing the work to it. No mask or edit state is kept between calls: the caller hands
 * in a state and gets the next one back. Calendar masks carry out typing and deleting themselves,
 * while for the others the edit is made first and dropped if the result does not fit.
 */
#include "runtime/core/edit_mask.h"

#include "runtime/core/masks.h"
#include "runtime/core/overloaded.h"

#include <variant>

namespace vx {

namespace {

using any_mask = std::variant<calendar_mask, number_mask, text_mask>;

any_mask mask_of(const QString& pattern, value_kind kind)
{
    // The pattern is asked before the kind, so calendar places win even for an integer or a text;
    // every kind that is neither integer nor decimal then ends at the text mask.
    if (!calendar_places(pattern).empty())
        return calendar_mask(pattern, kind);
    if (kind == value_kind::integer || kind == value_kind::decimal)
        return number_mask(pattern, kind);
    return text_mask(pattern);
}

/// Numbers and texts edit freely, as long as the result still fits the mask.
template <class Mask>
edit_state checked(const Mask& mask, const edit_state& before, edit_state after)
{
    return mask.fits(after.text) ? after : before;
}

} // namespace

edit_mask::edit_mask(QString pattern, value_kind kind) : pattern_(std::move(pattern)), kind_(kind) {}

QString edit_mask::show(const value& shown) const
{
    // The visitor is generic, so each alternative of any_mask has to offer this method with the
    // same return type; the same goes for read, spin and is_full.
    return std::visit([&](const auto& mask) { return mask.show(shown); }, mask_of(pattern_, kind_));
}

std::optional<value> edit_mask::read(const QString& text) const
{
    return std::visit([&](const auto& mask) { return mask.read(text); }, mask_of(pattern_, kind_));
}

edit_state edit_mask::type(edit_state state, QStringView characters) const
{
    // The calendar lambda is preferred over the generic one for a calendar mask because it is not
    // a template.
    return std::visit(overloaded{
                          [&](const calendar_mask& mask) { return mask.type(state, characters); },
                          [&](const auto& mask) { return checked(mask, state, replaced(state, characters)); },
                      },
                      mask_of(pattern_, kind_));
}

edit_state edit_mask::backspace(edit_state state) const
{
    return std::visit(overloaded{
                          [&](const calendar_mask& mask) { return mask.backspace(state); },
                          [&](const auto& mask) { return checked(mask, state, deleted(state, true)); },
                      },
                      mask_of(pattern_, kind_));
}

edit_state edit_mask::erase(edit_state state) const
{
    return std::visit(overloaded{
                          [&](const calendar_mask& mask) { return mask.erase(state); },
                          [&](const auto& mask) { return checked(mask, state, deleted(state, false)); },
                      },
                      mask_of(pattern_, kind_));
}

edit_state edit_mask::spin(edit_state state, int steps) const
{
    return std::visit([&](const auto& mask) { return mask.spin(state, steps); }, mask_of(pattern_, kind_));
}

bool edit_mask::is_full(const edit_state& state) const
{
    return std::visit([&](const auto& mask) { return mask.is_full(state); }, mask_of(pattern_, kind_));
}

} // namespace vx
