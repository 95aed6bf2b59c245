#pragma once

#include "runtime/core/look.h"

#include <QString>

#include <vector>

class QIcon;

namespace vx {

/// The pictures of a control whose items show one each (list views, tree views, picture lists),
/// counted from 1, with the control's mask colour: where that is an RGB colour, its pixels in the
/// pictures show what lies behind them, as the grey backgrounds of older pictures want. The runtime
/// starts with colours::transparent, which masks nothing.
class picture_list {
public:
    /// Answers the picture's number, from 1.
    int add(const QString& name);
    /// Empty for 0 and for a number beyond the list, and where the picture cannot be found.
    QIcon icon(int number) const;
    colour mask_colour() const { return mask_; }
    /// For the items added afterwards.
    void set_mask_colour(colour mask) { mask_ = mask; }

private:
    std::vector<QString> names_;
    colour mask_ = colours::transparent;
};

} // namespace vx
